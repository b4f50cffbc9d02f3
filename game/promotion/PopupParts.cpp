#include "game/promotion/PopupParts.hpp"

#include <cmath>
#include <fstream>

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Animations.hpp"

namespace game {

using namespace engine;

void listenToTouches(Node* owner, std::function<bool(const Touch&)> began) {
  auto listener = TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = std::move(began);
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, owner);
}

void closePopup(Node& popup, const Weak<Timeline>& timeline) {
  if (Timeline* t = timeline.get()) t->play("Empty", false);
  Director::instance().eventDispatcher().removeEventListenersForTarget(&popup);
  // Taken off from its own action, not from inside the touch that closed it:
  // the node must outlive the listener call that is still running.
  popup.runAction(sequence({delay(0.5), call([] { Animations::enableSceneTouch(); }),
                            callN([](Node* node) { node->removeFromParent(); })}));
}

void setAsideMenu(Menu* menu) {
  if (!menu) return;
  menu->setEnabled(false);
  menu->setVisible(false);
}


namespace {

bool hasPngSignature(const std::string& path) {
  static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  char head[8] = {};
  std::ifstream in(path, std::ios::binary);
  return in.read(head, sizeof head) && std::equal(head, head + 8, kSignature);
}

// Why the picture is not decoded for sprite: it has over twice the pixels
// that sprite is drawn with, on a side. Empty when it is decoded.
std::string overDrawnSize(const Sprite& sprite, const std::string& path) {
  const std::optional<PictureSize> size = pictureSize(path);
  const double drawnWidth = sprite.contentSize().width * std::abs(sprite.scaleX());
  const double drawnHeight = sprite.contentSize().height * std::abs(sprite.scaleY());
  if (!size || drawnWidth <= 0 || drawnHeight <= 0) return {};
  if (size->width <= 2 * drawnWidth && size->height <= 2 * drawnHeight) return {};
  return std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels, over twice the " +
         std::to_string(int(drawnWidth)) + " x " + std::to_string(int(drawnHeight)) + " it is drawn at";
}

}  // namespace

bool showDownloadedPicture(Sprite* sprite, const std::string& path) {
  if (!sprite || path.empty()) return false;
  std::string error = "not a PNG file";
  if (hasPngSignature(path)) error = overDrawnSize(*sprite, path);
  // Every scene entry shows the banner's picture again: it is decoded once per download.
  Ptr<Texture> texture = error.empty() ? TextureCache::instance().decodeFile(path, &error) : nullptr;
  if (!texture) {
    logInfo("promotion", "picture " + path + " not shown: " + error);
    return false;
  }
  const Size box = sprite->contentSize();
  const double width = texture->width(), height = texture->height();
  sprite->setTexture(std::move(texture));
  if (box.width > 0 && box.height > 0) {
    sprite->setScale(sprite->scaleX() * box.width / width, sprite->scaleY() * box.height / height);
  }
  return true;
}

}  // namespace game
