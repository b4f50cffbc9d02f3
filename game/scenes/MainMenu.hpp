#pragma once

#include <functional>

#include "engine/event/events.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/stage/StepPlayer.hpp"

namespace game {

// The hub scene: the title, the two girls breathing and waving, and the play,
// more-fun, privacy and rate-us buttons. Play leads to the activity selection
// 1.5 s after the touch; more fun opens the more-apps gallery and privacy the
// privacy popup, each polled every 2 s until it has closed; rate us opens a
// yes/no panel whose yes opens the store page. On a fresh installation a
// cookies notice is up, and until it is answered only it, its OK button and
// rate us answer. The main-menu promotion overlay is added on every entry.
class MainMenu : public loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene();
  std::string_view className() const override { return "MainMenu"; }
  bool init();
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // The popup polls: every 2 s until "privacyload" (the privacy popup) or
  // "MoreAppClick" (the more-apps gallery) reads true; then the menu answers again.
  void privacyload();
  void morefunload();

  // The timelines the menu's steps name (MainMenuSteps.hpp), for checks.
  const StageCast& stepCast() const { return steps.cast(); }

 private:
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  bool findParts(engine::Node* root);
  void showCookiesNotice();
  void setButtonsActive(bool active);
  // Opens the privacy popup after writing answer = value.
  void openPrivacy(const BoolKey& answer, bool value);
  void openMoreFun();
  void leaveForSelection();
  void touchTitle();
  // Plays a rate-us panel animation; 0.5 s later the menu answers again and
  // after, if given, runs.
  void moveRatePanel(const char* animation, std::function<void()> after = {});
  // A popup has closed: the touch gate opens and the buttons answer.
  void answerAgain();

  // Nodes belong to the layer's node tree; timelines to the nodes they run on.
  engine::Weak<engine::Node> playButton;
  engine::Weak<engine::Timeline> playTimeline;
  engine::Weak<engine::ParticleSystem> playExplosion;
  engine::Weak<engine::Node> moreFunButton;
  engine::Weak<engine::Node> privacyButton;
  engine::Weak<engine::Timeline> girlBreathTimelines[2];
  engine::Weak<engine::Node> titleNode;
  engine::Weak<engine::Timeline> titleTimeline;
  engine::Weak<engine::Node> rateUsButton;
  engine::Weak<engine::Timeline> rateUsPanelTimeline;
  engine::Weak<engine::Node> yesButton;
  engine::Weak<engine::Node> noButton;
  engine::Weak<engine::Sprite> cookiesNotice;
  engine::Weak<engine::Sprite> cookiesOkButton;
  // Created by init(), added when the scene is entered.
  engine::Ptr<engine::ParticleSystem> playHeart;
  engine::Ptr<engine::ParticleSystem> moveParticle;

  bool popupOpen = false;
  bool playActive = false;
  bool moreFunActive = false;
  bool privacyActive = false;
  bool cookiesNoticeActive = false;
  bool cookiesOkActive = false;
  bool titleTouchable = false;
  bool rateYesActive = false;
  bool rateNoActive = false;
  StepPlayer steps;
};

}  // namespace game
