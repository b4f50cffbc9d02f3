/*
 * Turns touches into presses of menu items, one touch at a time. A touch that begins on an item
 * selects it, moving off and back on switches that look, and lifting over the same item activates
 * it. tracked_ carries the item from the begin call to the end or cancel call, and itemAt decides
 * each hit. onEnter registers the listener once until cleanup resets the flag.
 */
#include "engine/nodes/menu.hpp"

#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"

namespace engine {

Ptr<Menu> Menu::create(std::vector<Ptr<MenuItemImage>> items) {
  auto menu = make<Menu>();
  for (auto& item : items) menu->addChild(std::move(item));
  return menu;
}

Menu::Menu() : listener_(TouchListener::create()) {
  listener_->swallowTouches = true;
  listener_->onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
  listener_->onTouchMoved = [this](const Touch& t) { touchMoved(t); };
  listener_->onTouchEnded = [this](const Touch& t) { touchEnded(t); };
  listener_->onTouchCancelled = [this](const Touch&) { touchCancelled(); };
}

void Menu::onEnter() {
  Layer::onEnter();
  if (listening_) return;
  listening_ = true;
  // Bound to this node, the listener is silent while the menu is not running
  // and is removed by its cleanup, so the captured this never dangles.
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
}

void Menu::cleanup() {
  Layer::cleanup();
  listening_ = false;
  tracked_ = nullptr;
}

MenuItemImage* Menu::itemAt(Vec2 location) const {
  const Vec2 local = convertToNodeSpace(location);
  const auto& items = children();
  // Children are tried from last to first, so where two items overlap the later child wins.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* item = nodeAs<MenuItemImage>(it->get());
    if (item && item->isEnabled() && item->isVisible() && item->boundingBox().contains(local)) return item;
  }
  return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
  // A second touch is refused while an item is tracked, so two fingers cannot hold two items.
  if (!enabled_ || !isVisibleInTree() || tracked_) return false;
  MenuItemImage* item = itemAt(touch.location);
  if (!item) return false;
  tracked_ = item;
  item->select();
  return true;
}

void Menu::touchMoved(const Touch& touch) {
  MenuItemImage* item = tracked_.get();
  if (!item) return;
  if (itemAt(touch.location) == item) item->select();
  else item->unselect();
}

void Menu::touchEnded(const Touch& touch) {
  const Ptr<MenuItemImage> item = tracked_.lock();
  // Cleared before activate, whose call-back may remove the menu; no member is used after it.
  tracked_ = nullptr;
  if (!item) return;
  item->unselect();
  if (itemAt(touch.location) == item.get()) item->activate();
}

void Menu::touchCancelled() {
  if (MenuItemImage* item = tracked_.get()) item->unselect();
  tracked_ = nullptr;
}

}  // namespace engine
