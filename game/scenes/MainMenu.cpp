/*
 * Runs the hub from loading to leaving: init() builds the nodes and timelines, onEnter() adds the
 * particles, sound button and promotion overlay, and the timed steps start once the transition has
 * finished. Touches pass through touchBegan(), which tests each area in turn, mostly against a
 * flag of its own. Opening a popup clears button flags and starts a poll on a settings key; when
 * the key reads true, answerAgain() sets them again. Play ends all this, dropping listeners and
 * actions before the scene changes.
 */
#include "game/scenes/MainMenu.hpp"

#include "engine/action/actions.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Hits.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/promotion/ParentGate.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/promotion/mainAd.hpp"
#include "game/promotion/zorvikPolicy.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/scenes/MainMenuSteps.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/SceneInput.hpp"
#include "game/foundation/SceneParts.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kSceneFile = "MainScene.csb";
constexpr const char* kRatePanelFile = "rateusland.csb";
constexpr const char* kStorePage = "market://details?id=com.zorvik.glimmora";
constexpr const char* kClick = "sounds/selection.mp3";

}  // namespace

Ptr<Scene> MainMenu::createScene() { return createSceneWith<MainMenu>(); }

bool MainMenu::init() {
  prepareSceneLayer(*this, {.began = [this](const Touch& t) { return touchBegan(t); },
                            .moved = [this](const Touch& t) { touchMoved(t); }});

  // Until the cookies notice has been answered, once per installation, it is
  // the menu: play, more fun and privacy wait for it.
  cookiesNoticeActive = false;
  setButtonsActive(read(keys::cookiesShow));
  if (!read(keys::cookiesShow)) showCookiesNotice();
  titleTouchable = false;
  popupOpen = false;
  write(keys::internetoff, false);

  playHeart = ParticleSystem::create("particles/playHeart.plist");
  playHeart->setName("playHeart");
  moveParticle = ParticleSystem::create("particles/moveParticle.plist");
  moveParticle->setName("moveParticle");

  // The handler does not look at which cue arrived, because kTitleAwake is the only one in the
  // menu's steps; a second cue would need a test here.
  steps.attach(*this, *this, [this](const Cue&) { titleTouchable = true; });
  const ScenePart scene = addSceneFile(this, kSceneFile, "rootNode", 0);
  if (!scene.node) return false;
  steps.cast().add("sceneTimeline", scene.timeline.get());
  if (!findParts(scene.node.get())) return false;

  const ScenePart panel = addSceneFile(this, kRatePanelFile, "rateUsPanel", 0);
  if (!panel.node) return false;
  panel.node->setLocalZOrder(2);
  rateUsPanelTimeline = panel.timeline;
  yesButton = findNode(panel.node.get(), "yes");
  noButton = findNode(panel.node.get(), "no");
  rateNoActive = false;
  rateYesActive = false;
  return true;
}

// False when one of the five nodes named in the return is missing, which makes init() fail too.
// Each girl gets two timelines from the same file: one goes to the cast for the waves, the other
// loops the breathing, so starting a wave does not take over the timeline that breathes.
bool MainMenu::findParts(Node* root) {
  Node* button = root->getChildByName("play");
  playButton = button;
  playTimeline = attachTimeline(button, "MainplayBtn.csb");
  StageCast& cast = steps.cast();
  cast.add("playTimeline", playTimeline.get());
  if (button) playExplosion = nodeAs<ParticleSystem>(findNode(button->getChildByName("play"), "playexp"));
  moreFunButton = keepMoreGamesButton(root->getChildByName("moreFun"));
  cast.add("moreFunTimeline", attachTimeline(moreFunButton.get(), "MainmoreFun.csb"));
  privacyButton = root->getChildByName("privacybtn");
  const char* girlFiles[] = {"Girl1.csb", "Girl2.csb"};
  for (int i = 0; i < 2; ++i) {
    Node* girl = root->getChildByName(i == 0 ? "girl1" : "girl2");
    // The key must match the steps letter for letter: i = 0 gives "girlTimelines[0]", as
    // kGirlWaves spells it.
    cast.add("girlTimelines[" + std::to_string(i) + "]", attachTimeline(girl, girlFiles[i]));
    girlBreathTimelines[i] = attachTimeline(girl, girlFiles[i]);
    play(girlBreathTimelines[i], "Breathing", true);
  }
  titleNode = root->getChildByName("title");
  titleTimeline = attachTimeline(titleNode.get(), "Maintitle.csb");
  cast.add("titleTimeline", titleTimeline.get());
  rateUsButton = root->getChildByName("rateUs");
  cast.add("rateUsTimeline", attachTimeline(rateUsButton.get(), "Mainrateus.csb"));
  if (ParticleSystem* explosion = playExplosion.get()) explosion->stopSystem();
  return playButton && moreFunButton && privacyButton && titleNode && rateUsButton;
}

void MainMenu::showCookiesNotice() {
  cookiesNotice = addSprite(*this, {"privecypolicy/cookiesBg.png", "cookiesNotice", {480, 41.45}, 2});
  cookiesOkButton = addSprite(*this, {"privecypolicy/okbtn.png", "cookiesOkButton", {891.96, 74.31}, 3});
  cookiesOkActive = true;
  cookiesNoticeActive = true;
}

void MainMenu::setButtonsActive(bool active) {
  moreFunActive = active;
  playActive = active;
  privacyActive = active;
}

void MainMenu::onEnter() {
  playbackGroundMusic("bg.mp3");
  addSoundButton(35, 35, this);
  // Until now only init()'s pointers held these two; as children they are stopped at once, and the
  // trail starts when touchBegan() resets it.
  for (ParticleSystem* particles : {playHeart.get(), moveParticle.get()}) {
    particles->setPosition(480, 320);
    addChild(particles, 6);
    particles->stopSystem();
  }
  write(keys::bannerAllowed, true);
  Ptr<mainAd> overlay = mainAd::createmainAd(nullptr, this);
  // touchBegan() turns every touch away while this key is true, so a value left from an earlier
  // scene must not survive the entry.
  write(keys::isAdShowing, false);
  write(keys::isOnMain, true);
  setScaleY(1.0);
  if (overlay) {
    overlay->setName("mainAdOverlay");
    addChild(overlay, 30);
  }
  loadAd::onEnter();
}

void MainMenu::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  popupOpen = false;
  // Adding up the waits, the buttons come in at 0.9 s, the welcome sounds at 1.9 s and the title
  // wakes at 2.9 s; the girls first wave at 1.0 s and next at 7.5 s.
  steps.run(menu::kIntroduction);
  steps.run(menu::kGirlWaves);
}

// Once past the gate, the tests run top to bottom without stopping at the first hit, except for
// play, so a flag changed by one test already counts for those after it.
bool MainMenu::touchBegan(const Touch& touch) {
  popupOpen = read(keys::isAdShowing);
  if (!isSceneTouchEnable() || popupOpen) return false;
  const Vec2 point = convertToNodeSpace(touch.location);
  moveParticle->setPosition(point);
  moveParticle->resetSystem();

  if (cookiesOkActive && isInside(cookiesOkButton.get(), touch)) {
    cookiesNotice->setVisible(false);
    cookiesOkButton->setVisible(false);
    setButtonsActive(true);
    write(keys::cookiesShow, true);
    // The OK button lies on the notice; the touch that answered it must not go on
    // to open the privacy page as well.
    cookiesOkActive = cookiesNoticeActive = false;
  }
  if (cookiesNoticeActive && isInside(cookiesNotice.get(), touch)) {
    cookiesNotice->setVisible(false);
    cookiesOkButton->setVisible(false);
    cookiesOkActive = cookiesNoticeActive = false;
    // Going to read the policy counts as answering the notice, so the key written is cookiesShow
    // and the notice stays away next time.
    openPrivacy(keys::cookiesShow, true);
  }
  // Writing privacyload false first makes the poll wait for this popup; a true kept from an
  // earlier one would end it on the first read.
  if (privacyActive && isInside(privacyButton.get(), touch)) openPrivacy(keys::privacyload, false);
  // keepMoreGamesButton() may have hidden this one, hence the test for being shown as well.
  if (moreFunActive && isShownAndTouched(moreFunButton.get(), touch)) openMoreFun();
  if (playActive && isInside(playButton.get(), touch)) {
    leaveForSelection();
    return true;
  }
  if (isInside(titleNode.get(), touch) && titleTouchable) touchTitle();
  // No flag guards this button. Yes and no start answering only after the panel has had 0.5 s to
  // come in.
  if (isInside(rateUsButton.get(), touch)) {
    moveRatePanel("rateusShow", [this] { rateNoActive = rateYesActive = true; });
  }
  if (rateYesActive && isInside(yesButton.get(), touch)) {
    openLinkAfterGate(*this, kStorePage);
    moveRatePanel("rateusout");
    rateYesActive = false;
  }
  if (rateNoActive && isInside(noButton.get(), touch)) {
    moveRatePanel("rateusout");
    rateNoActive = false;
  }
  return true;
}

void MainMenu::touchMoved(const Touch& touch) { moveParticle->setPosition(convertToNodeSpace(touch.location)); }

// The cookies notice and the privacy button share this: the popup covers the
// menu, which stays off until the popup has written "privacyload".
void MainMenu::openPrivacy(const BoolKey& answer, bool value) {
  stopAllEffect();
  popupOpen = true;
  disableSceneTouch();
  moreFunActive = playActive = false;
  playEffect(kClick);
  SendMessageWithParams("hideAd", nullptr);
  write(answer, value);
  if (Ptr<zorvikPolicy> policy = zorvikPolicy::createzorvikPolicy(nullptr, this)) {
    addChild(policy, 3);
    policy->showpolicyBg();
  }
  privacyActive = false;
  privacyload();
}

void MainMenu::openMoreFun() {
  setButtonsActive(false);
  openMoreApps(*this, [this] { morefunload(); });
}

// From the touch on, nothing else answers: every listener is gone and the
// menu's own actions stop, so the selection comes exactly 1.5 s later.
void MainMenu::leaveForSelection() {
  stopAllEffect();
  playEffect(kClick);
  if (ParticleSystem* explosion = playExplosion.get()) explosion->resetSystem();
  popupOpen = true;
  play(playTimeline, "outGoing", false);
  write(keys::firstLoad, false);
  Director::instance().eventDispatcher().removeAllEventListeners();
  stopAllActions();
  stopAllEffect();
  // Has to start after stopAllActions(), which would otherwise cancel it together with waiting
  // polls and panel calls.
  runAction(sequence({delay(1.5), call([this] {
                        playEffect(kClick);
                        runScene(GamePlaySceneSelection::createScene());
                      })}));
}

// The flag stays off for 2 s, so touches during the greeting neither restart the animation nor
// repeat the sound.
void MainMenu::touchTitle() {
  titleTouchable = false;
  playEffect("welcome.mp3");
  play(titleTimeline, "touchani", false);
  titleNode->runAction(sequence({delay(2.0), call([this] { titleTouchable = true; })}));
}

// The call to after waits as an action of the menu, so leaveForSelection() drops it if play is
// touched within the 0.5 s.
void MainMenu::moveRatePanel(const char* animation, std::function<void()> after) {
  play(rateUsPanelTimeline, animation, false);
  popupOpen = true;
  runAction(sequence({delay(0.5), call([this, after = std::move(after)] {
                        popupOpen = false;
                        if (after) after();
                      })}));
}

// The key is read at once and then at 2 s steps, so a popup that closes 3.1 s after the start is
// noticed at 4 s.
void MainMenu::privacyload() {
  popupOpen = true;
  pollUntil(*this, keys::privacyload, [this] { answerAgain(); });
}

void MainMenu::morefunload() {
  popupOpen = true;
  pollUntil(*this, keys::MoreAppClick, [this] { answerAgain(); });
}

void MainMenu::answerAgain() {
  popupOpen = false;
  enableSceneTouch();
  setButtonsActive(true);
}

}  // namespace game
