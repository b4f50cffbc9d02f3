#include "game/scenes/Photo.hpp"

#include "engine/action/actions.hpp"
#include "engine/base/value.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/bridge/NDKHelper.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/foundation/Hits.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/SceneInput.hpp"
#include "game/scenes/album/PhotoAlbum.hpp"

namespace game {

using namespace engine;

namespace {

struct Restore {
  Weak<Node> node;
  bool show;
};

constexpr const char* kSelectors = "photo";
constexpr int kConfirmationZ = 25;
constexpr Vec2 kScreen{960, 640};
constexpr double kFlashPixels = 8;  // the side of flash.png
constexpr double kCopyScale = 0.2;
// Where the small copy lands, its centre, in the top right corner.
constexpr Vec2 kCorner{830, 540};
constexpr double kFlightSeconds = 0.45;
constexpr double kShownSeconds = 2.6;

void mark(Sprite& badge, bool saved) { badge.setImage(saved ? "photoSaved.png" : "photoNotSaved.png"); }

Ptr<Sprite> whiteSheet(Vec2 size) {
  Ptr<Sprite> sheet = Sprite::create("flash.png");
  sheet->setScale(size.x / kFlashPixels, size.y / kFlashPixels);
  return sheet;
}

// What the child sees once the picture is taken: a white flash over the
// screen, then a small copy of the picture flying to the top right corner,
// where a tick lands on it; a cross in its place when the picture could not be
// taken, or when the host side answers "photoSaved" with "saved" false (it
// could not keep it). A host that does not answer leaves the tick. Taken after
// the capture, so none of it is in the picture.
void confirmPhoto(Node& layer, bool captured, const std::string& path) {
  if (Node* earlier = layer.getChildByName("photoTaken")) earlier->removeFromParent(true);
  auto confirmation = Node::create();
  confirmation->setName("photoTaken");
  layer.addChild(confirmation, kConfirmationZ);

  Ptr<Sprite> badge = Sprite::create();
  badge->setName("photoMark");
  badge->setPosition({kCorner.x + kScreen.x * kCopyScale / 2 - 10, kCorner.y + kScreen.y * kCopyScale / 2 - 10});
  mark(*badge, captured);
  confirmation->addChild(badge, 2);
  Weak<Sprite> weakBadge(badge.get());
  NDKHelper::RemoveSelectorsInGroup(kSelectors);
  NDKHelper::AddSelector(
      kSelectors, "photoSaved",
      [weakBadge](Node*, Ref* data) {
        const auto* answer = valueAs<RefDictionary>(data);
        const auto* saved = answer ? valueAs<RefString>(answer->get("saved")) : nullptr;
        if (Sprite* b = weakBadge.get(); b && saved && saved->text() == "0") mark(*b, false);
      },
      confirmation.get());

  if (captured) {
    TextureCache::instance().prefetch({path});
    badge->setScale(0);
    badge->runAction(sequence({delay(kFlightSeconds), scaleTo(0.2, 1)}));
    Weak<Node> weakRoot(confirmation.get());
    // A frame later, once the picture is decoded off the main thread.
    confirmation->runAction(sequence({delay(0.1), call([weakRoot, path] {
                                        Node* root = weakRoot.get();
                                        if (!root) return;
                                        Ptr<Sprite> copy = Sprite::create(path);
                                        copy->setName("photoCopy");
                                        copy->setPosition(kScreen * 0.5);
                                        Ptr<Sprite> frame = whiteSheet(kScreen + Vec2{48, 48});
                                        frame->setPosition(kScreen * 0.5);
                                        copy->addChild(frame, -1);
                                        copy->runAction(spawn({ease(Ease::CubicOut, scaleTo(kFlightSeconds, kCopyScale)),
                                                               ease(Ease::CubicOut, moveTo(kFlightSeconds, kCorner))}));
                                        root->addChild(copy, 0);
                                      })}));
  }
  Ptr<Sprite> flash = whiteSheet(kScreen);
  flash->setName("photoFlash");
  flash->setPosition(kScreen * 0.5);
  flash->runAction(fadeOut(0.4));
  confirmation->addChild(flash, 3);

  // The copy covers what lies under it: a touch on it goes no further.
  Node* covering = confirmation.get();
  listenToSceneTouches(*covering, {.began = [covering](const Touch& touch) {
                         return isInside(covering->getChildByName("photoCopy"), touch) ||
                                isInside(covering->getChildByName("photoMark"), touch);
                       }});

  confirmation->runAction(sequence({delay(kShownSeconds), call([] { NDKHelper::RemoveSelectorsInGroup(kSelectors); }),
                                    callN([](Node* root) { root->removeFromParent(true); })}));
}

}  // namespace

void takePhoto(loadAd& scene, const std::vector<PhotoHidden>& hidden, std::function<void(bool)> onScreenShot) {
  Animations::disableSceneTouch();
  scene.playEffect("sounds/camera.mp3");
  std::vector<Restore> restore;
  for (const PhotoHidden& entry : hidden) {
    if (!entry.node) continue;
    entry.node->setVisible(false);
    restore.push_back({entry.node, entry.showAfter});
  }
  scene.hideSoundBtn();
  // A confirmation of the photo before must not be in this one.
  if (Node* earlier = scene.getChildByName("photoTaken")) earlier->removeFromParent(true);
  TextureCache::instance().removeAllTextures();

  Weak<loadAd> owner(&scene);
  captureScreen(
      [owner, restore = std::move(restore), onScreenShot = std::move(onScreenShot)](bool ok, const std::string& path) {
        loadAd* layer = owner.get();
        if (!layer) return;
        reopenSceneTouch(*layer);
        for (const Restore& entry : restore) {
          if (Node* node = entry.node.get(); node && entry.show) node->setVisible(true);
        }
        layer->showSoundBtn();
        confirmPhoto(*layer, ok, path);
        if (ok) {
          photoAlbum::keep(path);
          SendMessageWithParams("savePhoto", nullptr);
        }
        if (onScreenShot) onScreenShot(ok);
      },
      kPhotoFile);
}

}  // namespace game
