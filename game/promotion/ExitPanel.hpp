#pragma once

#include <functional>

#include "engine/event/events.hpp"
#include "engine/scene/node.hpp"
#include "engine/timeline/timeline.hpp"

namespace game {

// The yes/no exit confirmation loaded from "exitMenu.csb", shared by the
// main-menu overlay and the exit dialog of the other scenes. Frame 0 of its
// timeline is the closed pose, which keeps "yes" and "no" out of reach; the
// owner plays "exitIn" and "exitOut". Its node tree belongs to the layer it
// is added to; this object only watches it.
class ExitPanel {
 public:
  enum class Button { None, Yes, No };

  // Loads the panel, names its root "exitPanel", places it over the whole
  // design screen at the given global z order and adds it to owner at z 0,
  // in the closed pose. Then, until stopListening() or until owner is gone,
  // every release of the back key (escape or backspace on the desktop) calls
  // onBack, through a listener at fixed priority 3. Stays unbuilt, and does
  // not listen, when the scene file cannot be loaded.
  void build(engine::Node* owner, double globalZ, std::function<void()> onBack);

  // The button under a touch, by the buttons' current rectangles; None while
  // the panel is not open, as when it is closing and they pass on their way out.
  Button buttonAt(const engine::Touch& touch) const;
  void play(const char* animation);

  bool isBuilt() const { return exitTextNode.get() != nullptr; }

  void stopListening();
  bool exitPanelOpen = false;

  engine::Weak<engine::Node> exitPanel;
  engine::Weak<engine::Timeline> exitTimeline;
  engine::Weak<engine::Node> exitTextNode;
  engine::Weak<engine::Node> exitYesButton;
  engine::Weak<engine::Node> exitNoButton;

 private:
  engine::Ptr<engine::KeyboardListener> keyListener_;
};

// Ends the game at once: the director stops and the host exits with status 0.
void exitGame();

}  // namespace game
