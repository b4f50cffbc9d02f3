#pragma once

#include <vector>

#include "engine/base/ref.hpp"
#include "engine/event/events.hpp"
#include "engine/nodes/menu_item_image.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

// Routes touches to the MenuItemImage children it holds. A full-screen layer at
// (0, 0) by default, so that its items sit in its parent's coordinates.
//
// While running it listens with a swallowing touch listener at scene-graph
// priority. A touch that begins on an enabled, visible item (the touch point,
// taken into the menu's space, inside the item's bounding box; the front-most
// item wins) is claimed: the item shows its selected picture while the finger is
// over it, and is activated when the finger is lifted over it. A cancelled touch
// only unselects. A disabled menu, or one that is hidden (itself or an
// ancestor), claims nothing.
class Menu : public Layer {
 public:
  static Ptr<Menu> create(std::vector<Ptr<MenuItemImage>> items = {});
  Menu();
  std::string_view className() const override { return "Menu"; }

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  void onEnter() override;
  void cleanup() override;

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void touchCancelled();
  // The front-most enabled, visible item under a design-space point, or null.
  MenuItemImage* itemAt(Vec2 location) const;

  Ptr<TouchListener> listener_;
  bool listening_ = false;
  bool enabled_ = true;
  Weak<MenuItemImage> tracked_;
};

}  // namespace engine
