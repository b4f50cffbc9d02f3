/*
 * Runs an activity from its data: init() builds the layer and connects the stage desk, touches
 * pass a row of gates and then reach a shared button or the desk, and leave() shuts the scene down
 * before another one runs. The table's opening starts from one of two callbacks, the end of the
 * entering transition or the closing of the big banner, as the def says. Touches and the desk's
 * offers restart the idle hint, which asks hintTarget() at each of its turns what the desk offers
 * by then.
 */
#include "game/scenes/activity/ActivityScene.hpp"

#include <string>

#include "engine/base/log.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/Activities.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/scenes/LevelUp.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/SceneInput.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/foundation/Hits.hpp"

namespace game {

using namespace engine;

namespace {

// A static edge box round the visible screen on a node of its own, and a
// contact listener on layer that refuses every contact, so physics never
// touches play.
void addScreenBorder(Node& layer, PhysicsWorld& world) {
  const Size visible = Director::instance().visibleSize();
  Ptr<Node> edge = Node::create();
  edge->setName("screenBorder");
  edge->setPosition(visible.width / 2, visible.height / 2);
  layer.addChild(edge);
  world.addBody(PhysicsBody::createEdgeBox(visible, PhysicsMaterial{}, 3), edge.get());

  Ptr<PhysicsContactListener> contacts = PhysicsContactListener::create();
  contacts->onContactBegin = [](const PhysicsContact&) { return false; };
  contacts->onContactPreSolve = [](const PhysicsContact&) { return false; };
  contacts->onContactPostSolve = [](const PhysicsContact&) {};
  world.addContactListener(contacts, &layer);
}

}  // namespace

// Keeps a reference to the def, not a copy, so the def must outlive the scene; its table is
// dereferenced here and must not be null.
ActivityScene::ActivityScene(const ActivityDef& def) : def(def), desk(*def.table) {}

bool ActivityScene::init(PhysicsWorld* world) {
  prepareSceneLayer(*this, {.began = [this](const Touch& t) { return touchBegan(t); },
                            .moved = [this](const Touch& t) { touchMoved(t); },
                            .ended = [this](const Touch& t) { touchEnded(t); }});
  if (world) addScreenBorder(*this, *world);
  desk.attach(*this, *this, [this](const Cue& cue) { performCue(cue); });

  const ScenePart scene = addSceneFile(this, def.sceneFile, "rootNode", 0);
  Node* root = scene.node.get();
  if (!root) return false;
  sceneRoot = root;
  sceneTimeline = scene.timeline;
  desk.cast().add("sceneTimeline", scene.timeline.get());
  moreGamesButton = keepMoreGamesButton(findNode(root, def.moreGamesButton));
  addButtons();
  if (!build(root)) return false;
  hint.attach(*this, [this] { return hintTarget(); });
  // Connected before setUp(), so that an offer made while the starting state is set up already
  // restarts the hint's wait.
  desk.onOffer([this] { hint.rest(); });
  desk.setUp();
  return true;
}

void ActivityScene::addButtons() {
  const ActivityButtons& at = def.buttons;
  homeButton = addSprite(*this, {"home.png", "homeButton", at.home, 1});
  nextButton = addSprite(*this, {"next.png", "nextButton", at.next, 1});
  if (at.nextHidden) nextButton->setScale(0);
  if (at.camera) cameraButton = addSprite(*this, {"camera.png", "cameraButton", *at.camera, 1});
  addSoundButton(at.sound, this);
  fingerTrail = addParticle(*this, {def.trail.file, std::string(def.trail.name), {480, 320}, 6});
}

void ActivityScene::onEnter() {
  putUpEntryPopups(*this, [this] { loadBigBanner(); });
  loadAd::onEnter();
}

void ActivityScene::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  // The counterpart of the test in loadBigBanner(): a def names one of the two moments, so the
  // opening is started from one place and not from both.
  if (def.introductionAt == IntroductionAt::EnterTransitionFinished) desk.open();
  entered();
  hint.rest();
}

void ActivityScene::loadBigBanner() {
  popups.waitFor(*this, keys::BigBannerCross, [this] {
    if (def.introductionAt == IntroductionAt::BigBannerClosed) desk.open();
    bigBannerClosed();
    hint.rest();
  });
}

void ActivityScene::moreappCheck() { popups.waitFor(*this, keys::MoreAppClick); }

// The hint's wait restarts even for a touch that is then refused. A touch on home, next or camera
// is handled at once and returns false, so no moved or ended call follows it; the more-games
// button claims its touch.
bool ActivityScene::touchBegan(const Touch& touch) {
  hint.rest();
  if (!isSceneTouchEnable() || popups.isOpen() || desk.isClosed() || !takesTouches()) return false;
  if (buttonTouched(moreGamesButton.get(), touch)) {
    openMoreGames();
    return true;
  }
  if (buttonTouched(homeButton.get(), touch)) {
    goHome();
    return false;
  }
  // When goNext() fails the scene is still running, so the touch is not used up: it goes on to the
  // camera test and then to the stage, like a touch beside the buttons.
  if (buttonTouched(nextButton.get(), touch) && goNext()) return false;
  if (buttonTouched(cameraButton.get(), touch)) {
    takePhoto();
    return false;
  }
  const Vec2 point = convertToNodeSpace(touch.location);
  if (ParticleSystem* trail = fingerTrail.get()) {
    trail->setPosition(point);
    trail->resetSystem();
  }
  // A touch the scene does not claim never ends here, so its trail stops now.
  const bool claimed = touchStage(touch, point);
  if (!claimed) stopTrail();
  return claimed;
}

// Claims the touch whether or not a tool was picked, so the finger trail goes on and touchEnded()
// stops it. On a tool that is not the offered one, wake() replaces the 5 s wait that touchBegan()
// has just started with the hint itself.
bool ActivityScene::touchStage(const Touch& touch, Vec2 point) {
  // A tool not offered yet makes no sound; the hint shows the one that is.
  if (!desk.pick(touch, point) && desk.onOtherTool(point)) hint.wake();
  return true;
}

// Returns an empty target, which makes the hint skip its turn, while no stage is offered (a
// negative index), the desk takes no touches, a tool is held or a popup is open. Otherwise the
// hand points at the row's grip if it names one, else at its tool; Drop and Rub add the zone.
HintTarget ActivityScene::hintTarget() const {
  const int stage = desk.offered();
  if (stage < 0 || !desk.acceptsTouches() || desk.isHolding() || popups.isOpen()) return {};
  const StageRow& row = desk.rows()[static_cast<std::size_t>(stage)];
  const Node* tool = desk.cast().node(row.grip.empty() ? row.tool : row.grip);
  switch (row.kind) {
    case StageKind::Tap:
      return {tool, HintTarget::Gesture::Tap};
    case StageKind::Drop:
      return {tool, HintTarget::Gesture::Drop, desk.cast().node(row.zone)};
    case StageKind::Rub:
      return {tool, HintTarget::Gesture::Rub, desk.cast().node(row.zone)};
  }
  return {};
}

void ActivityScene::touchMoved(const Touch& touch) {
  const Vec2 point = convertToNodeSpace(touch.location);
  if (ParticleSystem* trail = fingerTrail.get()) trail->setPosition(point);
  if (!def.trail.whileHolding && desk.isHolding()) stopTrail();
  moveStage(touch, point);
}

void ActivityScene::touchEnded(const Touch& touch) {
  stopTrail();
  endStage(touch);
}

void ActivityScene::stopTrail() {
  if (ParticleSystem* trail = fingerTrail.get()) trail->stopSystem();
}

void ActivityScene::openMoreGames() {
  openMoreApps(*this, [this] { moreappCheck(); });
}

void ActivityScene::goHome() {
  if (def.handPointerOnHome) write(keys::HandPointerPosition, *def.handPointerOnHome);
  // Must come before createScene(): leave() is given no scene to spare, so listeners of a scene
  // built earlier would be removed with this one's.
  leave();
  runScene(def.home == HomeTo::Selection ? GamePlaySceneSelection::createScene() : MainMenu::createScene());
}

bool ActivityScene::goNext() {
  // Built before anything is shut down, so a failure leaves the current scene as it was. The new
  // scene's listeners then exist already, which is why leave() is told to spare them.
  Ptr<Scene> next = buildActivity(nextActivity(def.number));
  if (!next) return false;
  leave(next.get());
  runScene(std::move(next));
  return true;
}

void ActivityScene::leave(const Node* next) {
  hint.stop();
  disableSceneTouch();
  desk.close();
  leaveScene(*this, next);
}

void ActivityScene::takePhoto() {
  beforePhoto();
  std::vector<PhotoHidden> hidden;
  for (Node* node : photoHidden()) hidden.push_back({node});
  for (Node* node : {static_cast<Node*>(homeButton.get()), static_cast<Node*>(nextButton.get()),
                     static_cast<Node*>(cameraButton.get()), moreGamesButton.get(),
                     static_cast<Node*>(fingerTrail.get()), static_cast<Node*>(hint.hand())}) {
    hidden.push_back({node});
  }
  // Visibility is read after beforePhoto() and before the photo, so a node that was already
  // hidden, such as an unused more-games button or the resting hand, stays hidden afterwards. A
  // missing node gets false.
  for (PhotoHidden& entry : hidden) entry.showAfter = entry.node && entry.node->isVisible();
  game::takePhoto(*this, hidden);
}

void ActivityScene::showLevelComplete() {
  // With the desk closed, touchBegan() refuses further touches, so home and next stop answering
  // even before they are shrunk below, and also if the popup cannot be created.
  desk.close();
  playEffect("sounds/star-particles-2.mp3");
  playEffect("sounds/congratulation.mp3");
  if (Ptr<LevelUp> popup = LevelUp::createLevelUp(nullptr, this, def.number)) {
    addChild(popup, 20);
    popup->showLevel();
  }
  for (Node* button : {static_cast<Node*>(nextButton.get()), static_cast<Node*>(homeButton.get())}) {
    if (button) button->setScale(0);
  }
  hideSoundBtn();
}

Node* ActivityScene::part(Node* from, std::string_view path) const {
  // Starts as the first link, which is what the log names when from is null and no search is made.
  std::string_view missing = path.substr(0, path.find('/'));
  Node* node = from ? from->childAtPath(path, &missing) : nullptr;
  if (!node) {
    // Relies on missing being a view into path, so that the pointer difference is an offset. For
    // "a/b/c" with b missing, the offset is 2 and the length 1, so the first 3 characters, "a/b",
    // are logged.
    const std::string_view walked = path.substr(0, missing.data() + missing.size() - path.data());
    logError("scene", std::string(def.sceneFile) + ": node not found: " + std::string(walked));
  }
  return node;
}

}  // namespace game
