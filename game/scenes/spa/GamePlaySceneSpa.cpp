#include "game/scenes/spa/GamePlaySceneSpa.hpp"

#include <string>

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/scenes/PhysicsBorder.hpp"
#include "game/scenes/PopupPoll.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/SceneInput.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/scenes/spa/SpaStages.hpp"
#include "game/scenes/stage/ActivityExit.hpp"
#include "game/scenes/stage/StageHits.hpp"

namespace game {

using namespace engine;

namespace {

constexpr int kActivity = 1;
constexpr int kHandSpa = 2;

std::string member(std::string_view name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// The node at the end of a chain of child names below from; null, with one
// log line, when a link is missing.
Node* childAt(Node* from, std::string_view path) {
  std::string_view missing = path.substr(0, path.find('/'));
  Node* node = from ? from->childAtPath(path, &missing) : nullptr;
  if (!node) {
    const std::string_view walked = path.substr(0, missing.data() + missing.size() - path.data());
    logError("spa", "node not found: " + std::string(walked));
  }
  return node;
}

}  // namespace

Ptr<Scene> GamePlaySceneSpa::createScene() { return createPhysicsSceneWith<GamePlaySceneSpa>(); }

GamePlaySceneSpa::GamePlaySceneSpa() : desk(spa::stages(), spa::kRules) {}

bool GamePlaySceneSpa::init(PhysicsWorld& world) {
  prepareSceneLayer(*this, &GamePlaySceneSpa::touchBegan, &GamePlaySceneSpa::touchMoved, &GamePlaySceneSpa::touchEnded);
  popupOpen = false;
  setPhyWorld(world);
  desk.attach(*this, *this, [this](const Cue& cue) { performCue(cue); });
  if (!lookUpNodes()) return false;
  LoadButton();
  return true;
}

void GamePlaySceneSpa::setPhyWorld(PhysicsWorld& world) {
  addScreenBorder(*this, world);
}

bool GamePlaySceneSpa::lookUpNodes() {
  const ScenePart scene = addSceneFile(this, "Spa.csb", "rootNode", 0);
  Node* root = scene.node.get();
  if (!root) return false;
  StageCast& cast = desk.cast();
  cast.add("sceneTimeline", scene.timeline.get());
  moreGamesButton = childAt(root, "morefun");

  Node* girls[2] = {childAt(root, "Girl0"), childAt(root, "Girl1")};
  for (int i = 0; i < 2; ++i) {
    const std::string rig = "SpaGirl" + std::to_string(i + 1) + ".csb";
    Timeline* idle = attachTimeline(girls[i], rig);
    Timeline* reaction = attachTimeline(girls[i], rig);
    if (reaction) reaction->gotoFrameAndPause(1);
    if (idle) idle->play("Breathing", true);
    cast.add(member("girlIdleTimelines", i), idle);
    cast.add(member("girlReactionTimelines", i), reaction);
  }
  Node* face = childAt(girls[0], "centerBone/bodyBone/faceBone");
  for (int i = 0; i < 5; ++i) cast.add(member("firstGirlParts", i), childAt(face, "item" + std::to_string(i)));
  cast.add(member("firstGirlParts", 5), childAt(face, "coseEyeBone/item5"));
  cast.add(member("firstGirlParts", 6), childAt(face, "coseEyeBone/item6"));
  Node* secondFace = childAt(girls[1], "centerBone/bodyBone/faceBone");
  cast.add(member("secondGirlParts", 0), childAt(secondFace, "hairBone/item0"));
  cast.add(member("secondGirlParts", 1), childAt(secondFace, "hairBone/item1"));
  cast.add(member("secondGirlParts", 2), childAt(secondFace, "eyeBroBone/item2"));

  Node* tray = childAt(root, "WorkingBg1");
  cast.add("trayTimeline", attachTimeline(tray, "SpaGirl1Working.csb"));
  for (int i = 0; i < 6; ++i) {
    const std::string role = member("toolButtons", i);
    Node* tool = childAt(tray, "btn" + std::to_string(i));
    cast.add(role, tool);
    if (tool) cast.setHome(role, i == 5 ? spa::kCucumberHome : tool->position());
    if (i < 4) {
      cast.add(member("targets", i), childAt(root, "dummy" + std::to_string(i)));
      cast.add(member("secondTools", i), childAt(root, "item" + std::to_string(i)));
    }
    if (i < 2) cast.add(member("secondTargets", i), childAt(root, "itemdummy" + std::to_string(i)));
  }

  Node* ear = childAt(root, "earBg");
  cast.add("earPanel", ear);
  cast.add("earTimeline", attachTimeline(ear, "SpaEarCleaning.csb"));
  cast.add("earTool", childAt(ear, "item0"));
  cast.add("earDust", childAt(ear, "dust"));
  cast.add("earDustEffect", childAt(ear, "dustpar"));
  cast.setHome("earTool", spa::kBudHome);

  Node* sparkle = childAt(root, "shineStar");
  if (auto* system = nodeAs<ParticleSystem>(sparkle)) system->stopSystem();
  cast.add("sparkle", sparkle);
  cast.add("faceShower", childAt(tray, "btn1/shower"));
  cast.add("faceBubble", childAt(tray, "facebubble"));
  cast.add("hairShower", childAt(root, "item1/shower"));
  return true;
}

void GamePlaySceneSpa::LoadButton() {
  nextButton = addSprite(*this, {"next.png", "nextButton", {920, 130}, 1});
  homeButton = addSprite(*this, {"home.png", "homeButton", {920, 290}, 1});
  addSoundButton(920, 210, this);
  desk.cast().add("finishBurst", addParticle(*this, {"particles/DressUpEnd.plist", "finishBurst", {480, 320}, 5}));
  fingerTrail = addParticle(*this, {"particles/tinyExp.plist", "fingerTrail", {480, 320}, 6});
}

void GamePlaySceneSpa::onEnter() {
  putUpEntryPopups(*this, [this] { loadBigBanner(); });
  loadAd::onEnter();
}

void GamePlaySceneSpa::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  desk.run(spa::openingSteps());
}

void GamePlaySceneSpa::loadBigBanner() {
  popupOpen = true;
  pollUntil(*this, keys::BigBannerCross, [this] {
    popupOpen = false;
    playEffect("sounds/kitchencleanstart.mp3");
  });
}

void GamePlaySceneSpa::moreappCheck() {
  pollUntil(*this, keys::MoreAppClick, [this] { popupOpen = false; });
}

bool GamePlaySceneSpa::touchBegan(const Touch& touch) {
  // One touch at a time: while a tool is held, other fingers do nothing.
  if (!isSceneTouchEnable() || popupOpen || !desk.acceptsTouches() || desk.isHolding()) return false;
  const Vec2 point = convertToNodeSpace(touch.location);
  if (buttonHit(moreGamesButton.get(), point)) {
    popupOpen = true;
    openMoreApps(*this, [this] { moreappCheck(); });
    return true;
  }
  if (buttonHit(homeButton.get(), point)) {
    disableSceneTouch();
    leaveActivity(*this, *this, desk);
    runWithInterScene(MainMenu::createScene());
    return false;
  }
  if (buttonHit(nextButton.get(), point)) {
    if (const Activity* next = findActivity(kHandSpa)) {
      disableSceneTouch();
      leaveActivity(*this, *this, desk);
      runWithInterScene(next->createScene());
      return false;
    }
  }
  if (ParticleSystem* trail = fingerTrail.get()) {
    trail->setPosition(point);
    trail->resetSystem();
  }
  desk.pick(touch, point);
  return true;
}

void GamePlaySceneSpa::touchMoved(const Touch& touch) {
  const Vec2 point = convertToNodeSpace(touch.location);
  if (ParticleSystem* trail = fingerTrail.get()) trail->setPosition(point);
  desk.drag(touch, point);
}

void GamePlaySceneSpa::touchEnded(const Touch& touch) {
  if (ParticleSystem* trail = fingerTrail.get()) trail->stopSystem();
  desk.release(touch);
}

void GamePlaySceneSpa::performCue(const Cue& cue) {
  switch (cue.id) {
    case spa::kCheerCue:
      desk.run(spa::cheerSteps());
      break;
    case spa::kReactionCheerCue:
      desk.run(spa::reactionCheerSteps(cue.arg));
      break;
    case spa::kEndCue:
      showLevelComplete(*this, desk, kActivity, {nextButton.get(), homeButton.get()});
      break;
    default:
      break;
  }
}

}  // namespace game
