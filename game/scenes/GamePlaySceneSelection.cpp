/*
 * Presents the activity cards and the row of buttons, and leaves for whatever is tapped. init()
 * loads the scene file and locks the cards, onEnter() adds buttons and popups, and the
 * introduction starts once the transition is over; a cue from its steps unlocks the cards. Every
 * touch first passes the scene-touch gate and the popup gate. Only then are the buttons and cards
 * tested.
 */
#include "game/scenes/GamePlaySceneSelection.hpp"

#include <string>

#include "engine/action/actions.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Hits.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/HostFlow.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/scenes/SelectionSteps.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/SceneInput.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/promotion/ParentGate.hpp"
#include "game/scenes/album/album.hpp"
#include "game/scenes/look/GirlLook.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kSceneFile = "Selection.csb";

}  // namespace

Ptr<Scene> GamePlaySceneSelection::createScene() { return createSceneWith<GamePlaySceneSelection>(); }

bool GamePlaySceneSelection::init() {
  prepareSceneLayer(*this, &GamePlaySceneSelection::touchBegan, &GamePlaySceneSelection::touchMoved,
                    &GamePlaySceneSelection::touchEnded);

  // Whatever the cue, it unlocks all the cards together. The timelines added to the cast below
  // must be there before onEnterTransitionDidFinish() runs the steps that name them.
  steps.attach(*this, *this, [this](const Cue&) {
    for (bool& enabled : activityEnabled) enabled = true;
  });
  const ScenePart scene = addSceneFile(this, kSceneFile, "rootNode", 0);
  Node* root = scene.node.get();
  if (!root) return false;
  steps.cast().add("sceneTimeline", scene.timeline.get());
  for (int i = 0; i < 2; ++i) {
    Node* bird = findNode(root, "bird" + std::to_string(i + 1));
    // Nodes count from 1 and files from 0: "bird1" flies with "birdFly_0.csb".
    play(attachTimeline(bird, "birdFly_" + std::to_string(i) + ".csb"), "fly", true);
  }
  for (int i = 0; i < kCards; ++i) {
    Node* card = findNode(root, "select" + std::to_string(i + 1));
    if (!card) return false;
    activityNodes[i] = card;
    steps.cast().add("activityTimelines[" + std::to_string(i) + "]",
                     attachTimeline(card, "SelectionAni" + std::to_string(i + 1) + ".csb"));
    activityEnabled[i] = false;
  }
  return true;
}

void GamePlaySceneSelection::onEnter() {
  addSoundButton(600, 45, this);
  showSoundBtn();
  putUpEntryPopups(*this, [this] { loadBigBanner(); });
  moveParticle = addFingerTrail(*this);
  homeButton = addSprite(*this, {"home.png", "homeButton", {530, 45}, 1});
  if (showsPromotion()) moreGamesButton = addSprite(*this, {"moregame.png", "moreGamesButton", {440, 45}, 1});
  // In the row, where more games would be without one.
  freshStartButton = addSprite(*this, {"freshStart.png", "freshStartButton", {905, 45}, 1});
  // Depends on the line that adds the more-games button: with that button the album sits at 370,
  // without it the album takes the free place at 440. Keep this order.
  albumButton = addSprite(*this, {"album.png", "albumButton", {moreGamesButton ? 370.0 : 440.0, 45}, 1});
  loadAd::onEnter();
}

void GamePlaySceneSelection::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  stopAllEffect();
  steps.run(selection::kIntroduction);
}

bool GamePlaySceneSelection::touchBegan(const Touch& touch) {
  if (!isSceneTouchEnable() || popups.isOpen()) return false;
  const Vec2 point = convertToNodeSpace(touch.location);
  if (ParticleSystem* trail = moveParticle.get()) {
    trail->setPosition(point);
    trail->resetSystem();
  }
  // Does not return, unlike the other buttons; the touch stays claimed through the final return,
  // so the finger trail goes on.
  if (isInside(moreGamesButton.get(), touch)) openMoreGames();
  if (isInside(albumButton.get(), touch)) {
    openAlbum();
    return true;
  }
  if (isInside(freshStartButton.get(), touch)) {
    freshStart();
    return true;
  }
  if (isInside(homeButton.get(), touch)) {
    // The main menu does not exist yet, so there is no next scene to name here.
    leaveScene(*this, nullptr);
    runScene(MainMenu::createScene());
    return false;
  }
  for (int i = 0; i < kCards; ++i) {
    if (!activityEnabled[i] || !isInside(activityNodes[i].get(), touch)) continue;
    // Built before anything is torn down. If it fails, this scene stays and answers further taps.
    // The third card has i = 2 and builds activity 3, the make-up.
    Ptr<Scene> next = buildActivity(i + 1);
    if (!next) return true;
    leaveScene(*this, next.get());
    runScene(std::move(next));
    return false;
  }
  return true;
}

void GamePlaySceneSelection::touchMoved(const Touch& touch) {
  if (ParticleSystem* trail = moveParticle.get()) trail->setPosition(convertToNodeSpace(touch.location));
}

void GamePlaySceneSelection::touchEnded(const Touch&) {
  if (ParticleSystem* trail = moveParticle.get()) trail->stopSystem();
}

void GamePlaySceneSelection::openMoreGames() {
  openMoreApps(*this, [this] { moreappCheck(); });
}

void GamePlaySceneSelection::openAlbum() {
  playEffect("sounds/selection.mp3");
  if (Ptr<album> popup = album::createAlbum(nullptr, this)) addChild(popup, 20);
}

void GamePlaySceneSelection::freshStart() {
  playEffect("sounds/selection.mp3");
  // The gate answers later, when this scene may be gone. The looks are forgotten either way; only
  // the sound needs the scene.
  Weak<GamePlaySceneSelection> self(this);
  askParentGate(*this, [self] {
    look::forgetAll();
    if (GamePlaySceneSelection* scene = self.get()) scene->playEffect("sounds/completion.mp3");
  });
}

void GamePlaySceneSelection::loadBigBanner() { popups.waitFor(*this, keys::BigBannerCross); }

void GamePlaySceneSelection::moreappCheck() { popups.waitFor(*this, keys::MoreAppClick); }

}  // namespace game
