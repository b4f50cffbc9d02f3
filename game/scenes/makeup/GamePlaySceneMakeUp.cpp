#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"

#include <string>

#include "engine/base/random.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/foundation/Hits.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kClick = "sounds/selection.mp3";
// The panel frame from which "ButtonOut" takes a panel away.
constexpr int kPanelOutFrame = 180;

std::string girlTimeline(int g) { return "girlTimelines[" + std::to_string(g) + "]"; }
std::string panelTimeline(int g) { return "panelTimelines[" + std::to_string(g) + "]"; }

}  // namespace

const ActivityDef& makeup::activity() {
  static const ActivityDef row{
      .number = 3,
      .sceneFile = "MakeUp.csb",
      .moreGamesButton = "apppromotionbtn",
      .buttons = {.home = {46.16, 65}, .next = {192.74, 65}, .sound = {267.31, 65}, .camera = {{116.78, 65}}},
      .handPointerOnHome = 6,
      .trail = {.file = "particles/tinyExp.plist", .name = "tapParticle"},
      .table = &makeup::kMakeUpTable,
  };
  return row;
}

Ptr<Scene> GamePlaySceneMakeUp::createScene() { return createPhysicsSceneWith<GamePlaySceneMakeUp>(); }

bool GamePlaySceneMakeUp::build(Node* root) {
  for (const char* name : {"dressstar", "star"}) {
    if (auto* particles = nodeAs<ParticleSystem>(findNode(root, name))) particles->stopSystem();
  }

  StageCast& cast = desk.cast();
  std::array<Node*, kMakeUpGirls> bodies = {};
  for (int g = 0; g < kMakeUpGirls; ++g) {
    const std::string number = std::to_string(g + 1);
    Node* girl = findNode(root, "Girl" + number);
    cast.add(girlTimeline(g), attachTimeline(girl, "MakeUpGirl" + number + ".csb"));
    bodies[g] = girl ? findNode(girl, "Girl1") : nullptr;
    cast.add("girlCharTimelines[" + std::to_string(g) + "]", attachTimeline(bodies[g], "MakeUpCh" + number + ".csb"));
    Node* button = findNode(root, "GirlBtn" + number);
    if (!button) return false;
    button->setLocalZOrder(3);
    girlButtons[g] = button;
    toolPanels[g] = findNode(root, "button" + number);
    cast.add(panelTimeline(g), attachTimeline(toolPanels[g].get(), "MakeUp" + number + ".csb"));
  }
  play(attachTimeline(findNode(root, "clouds"), "Level2Cloud.csb"), "cloud", true);
  if (!kit_.build(*this, root, bodies)) return false;
  kit_.onReady([this] { hint.rest(); });
  addEffects(root);
  return true;
}

void GamePlaySceneMakeUp::addEffects(Node* root) {
  Sprite* hand = addSprite(*this, {"hand-XS.png", "handPointer", {500, 400}, 5});
  shakeNodeEase(hand, 40, 0, 0.6);
  hand->setVisible(false);
  MakeUpEffects effects;
  effects.handPointer = hand;
  effects.end = addParticles(*this, "particles/DressUpEnd.plist", "endParticle", 5);
  effects.tap = fingerTrail;
  effects.move = addFingerTrail(*this);
  effects.star = nodeAs<ParticleSystem>(findNode(root, "star"));
  effects.dressStar = nodeAs<ParticleSystem>(findNode(root, "dressstar"));
  kit_.setEffects(std::move(effects));
}

void GamePlaySceneMakeUp::bigBannerClosed() { desk.run(makeup::kLists[makeup::kButtonsIn]); }

void GamePlaySceneMakeUp::performCue(const Cue& cue) {
  if (cue.id == makeup::kSwitched) {
    switching = false;
  } else if (cue.id == makeup::kCategoriesOpen) {
    kit_.grid().enable();
    girlButtonEnabled[1] = true;
  }
}

bool GamePlaySceneMakeUp::touchStage(const Touch& touch, Vec2 point) {
  for (int g = 0; g < kMakeUpGirls; ++g) {
    if (girlButtonEnabled[g] && buttonTouched(girlButtons[g].get(), touch)) {
      switchGirl(g);
      return false;
    }
  }
  if (const int category = kit_.grid().categoryAt(touch); category >= 0) {
    kit_.openCategory(category);
    return false;
  }
  if (kit_.grid().page(touch)) return false;
  kit_.pickItem(touch, point);
  kit_.pickUpTool(touch, point);
  return true;
}

void GamePlaySceneMakeUp::moveStage(const Touch& touch, Vec2 point) {
  // The exit panel closes the gate: a held tool is let go as a release would.
  if (!isSceneTouchEnable()) {
    kit_.letGo();
    return;
  }
  kit_.rub(touch, point);
}

void GamePlaySceneMakeUp::switchGirl(int girl) {
  playEffect(kClick);
  kit_.grid().setGirl(girl);
  switching = true;
  kit_.grid().close();
  kit_.parkTools();
  for (int h = 0; h < kMakeUpGirls; ++h) {
    if (girlButtonEnabled[h]) continue;
    Timeline* panel = desk.cast().timeline(panelTimeline(h));
    if (panel) panel->gotoFrameAndPause(kPanelOutFrame);
    play(panel, "ButtonOut", false);
    play(desk.cast().timeline(girlTimeline(h)), "GirlOut", false);
    girlButtonEnabled[h] = true;
  }
  girlButtonEnabled[girl] = false;
  play(desk.cast().timeline(panelTimeline(girl)), "BUttonComing", false);
  play(desk.cast().timeline(girlTimeline(girl)), "GirlComing", false);
  desk.run(makeup::kLists[girl == 0 ? makeup::kSwitchedTo0 : makeup::kSwitchedTo1]);
}

void GamePlaySceneMakeUp::beforePhoto() {
  playEffect("sounds/completion.mp3");
  kit_.grid().close();
}

std::vector<Node*> GamePlaySceneMakeUp::photoHidden() {
  std::vector<Node*> hidden;
  for (int g = 0; g < kMakeUpGirls; ++g) {
    hidden.push_back(toolPanels[g].get());
    hidden.push_back(girlButtons[g].get());
  }
  // Only the stage and the girls: no tool, pointing hand or sparkle.
  for (std::string_view name : {"handPointer", "endParticle", "moveParticle"}) hidden.push_back(getChildByName(name));
  if (Node* root = sceneRoot.get()) {
    for (const ToolPlace& tool : kToolPlaces) hidden.push_back(root->getChildByName(tool.node));
    for (std::string_view name : {"star", "dressstar"}) hidden.push_back(root->getChildByName(name));
  }
  return hidden;
}

}  // namespace game
