#pragma once

#include <functional>
#include <string_view>

#include "engine/nodes/sprite.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// A button made of two pictures: the normal one, and the selected one shown
// while a finger rests on it. Its content size is the normal picture's; the
// anchor is the centre and both pictures are centred on it. The pictures are
// child sprites that the item owns. The item does nothing by itself: a Menu
// among its ancestors (its parent) routes touches to it.
class MenuItemImage : public Node {
 public:
  using Callback = std::function<void(MenuItemImage*)>;

  static Ptr<MenuItemImage> create(std::string_view normalImage, std::string_view selectedImage,
                                   Callback onActivate = {});
  MenuItemImage();
  std::string_view className() const override { return "MenuItemImage"; }

  // Swap a picture by name; the normal one also sets the content size. Each
  // swap is a texture line in the trace, named after the item.
  void setNormalImage(std::string_view image);
  void setSelectedImage(std::string_view image);
  Sprite* normalImage() const { return normal_.get(); }
  Sprite* selectedImage() const { return selected_.get(); }

  // A disabled item is not touchable and shows its normal picture.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isSelected() const { return isSelected_; }

  // Runs on release over the item. The call-back may remove the item or its menu.
  void setCallback(Callback onActivate) { onActivate_ = std::move(onActivate); }

  // Menu only (and scripts that press the item directly).
  void select();
  void unselect();
  void activate();

 private:
  void placeNormal(std::string_view image);
  void placeSelected(std::string_view image);
  void showSelected(bool selected);
  void centre(Sprite& picture) const;

  Ptr<Sprite> normal_;
  Ptr<Sprite> selected_;
  Callback onActivate_;
  bool enabled_ = true;
  bool isSelected_ = false;
};

}  // namespace engine
