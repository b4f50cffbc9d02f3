#include "game/scenes/Photo.hpp"

#include "engine/render/frame_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/scenes/SceneFurniture.hpp"

namespace game {

using namespace engine;

namespace {

struct Restore {
  Weak<Node> node;
  bool show;
};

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
  TextureCache::instance().removeAllTextures();

  Weak<loadAd> owner(&scene);
  captureScreen(
      [owner, restore = std::move(restore), onScreenShot = std::move(onScreenShot)](bool ok, const std::string&) {
        loadAd* layer = owner.get();
        if (!layer) return;
        reopenSceneTouch(*layer);
        for (const Restore& entry : restore) {
          if (Node* node = entry.node.get(); node && entry.show) node->setVisible(true);
        }
        layer->showSoundBtn();
        if (ok) SendMessageWithParams("savePhoto", nullptr);
        if (onScreenShot) onScreenShot(ok);
      },
      kPhotoFile);
}

}  // namespace game
