/*
 * Loads the exit panel into an owner node, tells which of its two buttons a touch hits, and calls
 * onBack when the Back key is released. build comes first and leaves the panel marked closed;
 * while exitPanelOpen is false, buttonAt answers None.
 */
#include "game/promotion/ExitPanel.hpp"

#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Hits.hpp"
#include "game/promotion/PopupParts.hpp"

namespace game {

using namespace engine;

void ExitPanel::build(Node* owner, double globalZ, std::function<void()> onBack) {
  exitPanelOpen = false;
  const ScenePart part = addSceneFile(owner, "exitMenu.csb", "exitPanel", globalZ);
  exitPanel = part.node;
  exitTimeline = part.timeline;
  if (!part.node) return;
  Node* text = findNode(part.node.get(), "text");
  exitTextNode = text;
  exitYesButton = findNode(text, "yes");
  exitNoButton = findNode(text, "no");

  // A second build replaces the listener; otherwise one Back release would run two callbacks.
  stopListening();
  keyListener_ = KeyboardListener::create();
  // A listener with a fixed priority is not tied to a node's life, so the weak owner keeps onBack
  // from running once the owner has gone.
  keyListener_->onKeyReleased = [alive = Weak<Node>(owner), onBack = std::move(onBack)](KeyCode key) {
    if (key == KeyCode::Back && alive) onBack();
  };
  Director::instance().eventDispatcher().addEventListenerWithFixedPriority(keyListener_, 3);
}

ExitPanel::Button ExitPanel::buttonAt(const Touch& touch) const {
  if (!exitPanelOpen) return Button::None;
  // No is tested first, so it wins where the two boxes overlap.
  if (isInside(exitNoButton.get(), touch)) return Button::No;
  if (isInside(exitYesButton.get(), touch)) return Button::Yes;
  return Button::None;
}

void ExitPanel::play(const char* animation) {
  if (Timeline* timeline = exitTimeline.get()) timeline->play(animation, false);
}

void ExitPanel::stopListening() {
  if (keyListener_) Director::instance().eventDispatcher().removeEventListener(keyListener_.get());
  keyListener_ = nullptr;
}

void exitGame() { Director::instance().end(); }

}  // namespace game
