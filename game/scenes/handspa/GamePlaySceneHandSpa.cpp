#include "game/scenes/handspa/GamePlaySceneHandSpa.hpp"

#include <string>

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/scenes/PhysicsBorder.hpp"
#include "game/scenes/SceneInput.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/scenes/stage/ActivityExit.hpp"
#include "game/scenes/stage/StageHits.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kSceneFile = "Level2.csb";
constexpr int kHandSpa = 2;
constexpr int kMakeUp = 3;

// The nodes the stage table names, by member name, and where the picture has them.
enum class In { Salon, CloseUp };
struct CastNode {
  std::string_view role;
  std::string_view name;
  In in = In::Salon;
};
constexpr CastNode kCastNodes[] = {
    {"waxBox", "waxBox"},
    {"waxBrush", "waxBrush"},
    {"waxLayers[0]", "wax1"},
    {"waxLayers[1]", "wax2"},
    {"waxLayers[2]", "wax3"},
    {"waxLayers[3]", "wax4"},
    {"waxLayers[4]", "wax5"},
    {"strips[0]", "strip1"},
    {"strips[1]", "strip2"},
    {"strips[2]", "strip3"},
    {"strips[3]", "strip4"},
    {"stripHints[0]", "handP1"},
    {"stripHints[1]", "handP2"},
    {"stripHints[2]", "handP3"},
    {"stripHints[3]", "handP4"},
    {"maskLayer", "mask"},
    {"maskBrush", "maskBrush"},
    {"shower", "shower"},
    {"showerParticle", "showerParticles"},
    {"towel", "towel"},
    {"towelHeld", "towel1"},
    {"progressBar", "bar"},
    {"progressFill", "inner"},
    {"applyZone", "dummy"},
    {"stripZone", "dummyStrip"},
    {"workingNode", "working"},
    {"jug", "jug", In::CloseUp},
    {"doneButton", "done", In::CloseUp},
    {"lotionLayer", "lotion", In::CloseUp},
    {"lotionBottle", "lotionBottle", In::CloseUp},
    {"handRubTool", "handRub", In::CloseUp},
    {"nailCutter", "nailCutter", In::CloseUp},
    {"filer", "filler", In::CloseUp},
    {"polishLayer", "polish", In::CloseUp},
    {"polisher", "polisher", In::CloseUp},
    {"nailPolishBottle", "nailPolish", In::CloseUp},
    {"nailStick", "nailStick", In::CloseUp},
    {"nailZone", "fillerDummy", In::CloseUp},
    {"starParticle", "starPart", In::CloseUp},
};


}  // namespace

Ptr<Scene> GamePlaySceneHandSpa::createScene() { return createPhysicsSceneWith<GamePlaySceneHandSpa>(); }

bool GamePlaySceneHandSpa::init(PhysicsWorld& world) {
  prepareSceneLayer(*this, &GamePlaySceneHandSpa::touchBegan, &GamePlaySceneHandSpa::touchMoved,
                    &GamePlaySceneHandSpa::touchEnded);
  popupOpen = false;
  setPhyWorld(world);
  desk.attach(*this, *this, [this](const Cue& cue) { performCue(cue); });
  desk.cast().add("burstParticle", addParticles(*this, "particles/karaAndFluffy.plist", "burstParticle", 5));
  moveParticle = addFingerTrail(*this);
  if (!buildPicture()) return false;

  homeButton = addSprite(*this, {"home.png", "homeButton", {40, 222}, 1});
  addSoundButton(40, 145, this);
  nextButton = addSprite(*this, {"next.png", "nextButton", {40, 63}, 1});
  return true;
}

void GamePlaySceneHandSpa::setPhyWorld(PhysicsWorld& world) {
  addScreenBorder(*this, world);
}

bool GamePlaySceneHandSpa::buildPicture() {
  const ScenePart scene = addSceneFile(this, kSceneFile, "rootNode", 0);
  Node* root = scene.node.get();
  if (!root) return false;
  desk.cast().add("sceneTimeline", scene.timeline.get());
  moreGamesButton = findNode(root, "apppromotionbtn");
  for (int i = 0; i < 2; ++i) {
    const std::string number = std::to_string(i + 1);
    Node* girl = findNode(root, "Girl" + number);
    girlTimelines[i] = attachTimeline(girl, "Level2_Girl" + number + ".csb");
    Timeline* face = attachTimeline(girl, "Level2_Girl" + number + ".csb");
    desk.cast().add("girlFaceTimelines[" + std::to_string(i) + "]", face);
    play(girlTimelines[i], "Breathing", true);
    play(face, "Breathing", true);
  }
  play(attachTimeline(findNode(root, "clouds"), "Level2Cloud.csb"), "cloud", true);
  Node* working = findNode(root, "working");
  if (!working) return false;
  desk.cast().add("workingTimeline", attachTimeline(working, "Level2_Working.csb"));
  working->setVisible(false);
  return lookUpStageNodes(*root, *working);
}

bool GamePlaySceneHandSpa::lookUpStageNodes(Node& root, Node& working) {
  StageCast& cast = desk.cast();
  for (const CastNode& entry : kCastNodes) {
    Node* node = findNode(entry.in == In::Salon ? &root : &working, entry.name);
    if (!node) {
      logInfo("handspa", std::string(kSceneFile) + " has no node \"" + std::string(entry.name) + "\"");
      return false;
    }
    cast.add(entry.role, node);
  }
  for (const handspa::ToolRest& rest : handspa::restPositions()) cast.setHome(rest.role, rest.at);

  for (int i = 0; i < 5; ++i) cast.node("waxLayers[" + std::to_string(i) + "]")->setOpacity(0);
  for (int i = 0; i < 4; ++i) {
    Node* hint = cast.node("stripHints[" + std::to_string(i) + "]");
    hint->setVisible(false);
    shakeNodeEase(hint, 0, -5, 0.5);
  }
  scaleUpDown(cast.node("doneButton"), 0.3, 1.1, 1.0);
  cast.node("lotionLayer")->setOpacity(0);
  cast.node("polishLayer")->setOpacity(0);
  cast.node("handRubTool")->setVisible(false);
  cast.node("polisher")->setVisible(false);
  cast.node("towelHeld")->setVisible(false);
  cast.node("progressBar")->setVisible(false);
  // The fill's scale is the rub's progress, whatever the picture says.
  cast.node("progressFill")->setScaleX(0);
  for (const char* role : {"starParticle", "showerParticle"}) {
    if (ParticleSystem* system = nodeAs<ParticleSystem>(cast.node(role))) system->stopSystem();
  }
  return true;
}

void GamePlaySceneHandSpa::onEnter() {
  putUpEntryPopups(*this, [this] { loadBigBanner(); });
  Sprite* pointer = addSprite(*this, {"hand-XS.png", "handPointer", {0, 0}, 7});
  shakeNodeEase(pointer, 0, -5, 0.5);
  pointer->setVisible(false);
  desk.cast().add("handPointer", pointer);
  loadAd::onEnter();
}

void GamePlaySceneHandSpa::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  stopAllEffect();
}

void GamePlaySceneHandSpa::loadBigBanner() {
  popupOpen = true;
  pollUntil(*this, keys::BigBannerCross, [this] {
    popupOpen = false;
    startIntroduction();
  });
}

void GamePlaySceneHandSpa::moreappCheck() {
  pollUntil(*this, keys::MoreAppClick, [this] { popupOpen = false; });
}

void GamePlaySceneHandSpa::startIntroduction() {
  desk.run(handspa::introduction());
  runAction(repeatForever(sequence({delay(1), call([this] { play(girlTimelines[0], "ani1", false); }), delay(3),
                                    call([this] { play(girlTimelines[1], "ani1", false); }), delay(4)})));
}

void GamePlaySceneHandSpa::performCue(const Cue& cue) {
  const auto pulsed = [&cue, this] { return desk.cast().node(handspa::kPulsed[cue.arg]); };
  switch (cue.id) {
    case handspa::kCheer:
      desk.run(handspa::cheer());
      break;
    case handspa::kPulse:
      scaleUpDown(pulsed(), 0.3, 1.1, 1.0);
      break;
    case handspa::kStill:
      if (Node* node = pulsed()) node->stopAllActions();
      break;
    case handspa::kLevelComplete:
      showLevelComplete(*this, desk, kHandSpa, {nextButton.get(), homeButton.get()});
      break;
  }
}


bool GamePlaySceneHandSpa::touchBegan(const Touch& touch) {
  if (!isSceneTouchEnable() || popupOpen || desk.isClosed()) return false;
  const Vec2 point = convertToNodeSpace(touch.location);
  if (ParticleSystem* trail = moveParticle.get()) {
    trail->setPosition(point);
    trail->resetSystem();
  }
  if (buttonHit(homeButton.get(), point)) {
    disableSceneTouch();
    leaveActivity(*this, *this, desk);
    write(keys::HandPointerPosition, 1);
    runWithInterScene(MainMenu::createScene());
    return false;
  }
  if (buttonHit(nextButton.get(), point)) {
    if (const Activity* makeUp = findActivity(kMakeUp)) {
      leaveActivity(*this, *this, desk);
      runScene(makeUp->createScene());
    }
    return false;
  }
  if (buttonHit(moreGamesButton.get(), point)) {
    popupOpen = true;
    openMoreApps(*this, [this] { moreappCheck(); });
    return true;
  }
  desk.pick(touch, point);
  return true;
}

void GamePlaySceneHandSpa::touchMoved(const Touch& touch) {
  const Vec2 point = convertToNodeSpace(touch.location);
  ParticleSystem* trail = moveParticle.get();
  if (trail) trail->setPosition(point);
  if (!desk.isHolding()) return;
  if (trail) trail->stopSystem();
  desk.drag(touch, point);
}

void GamePlaySceneHandSpa::touchEnded(const Touch& touch) {
  if (ParticleSystem* trail = moveParticle.get()) trail->stopSystem();
  desk.release(touch);
}


}  // namespace game
