// The main menu, played in the binary from the start of the game. The menu comes
// up 3.9 s in and answers touches once its fade has ended, 0.5 s later; its
// introduction starts 1.4 s after it came up and its title answers from 7.3 s on.
#include <string>

#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

using namespace scenes;

constexpr double kMenu = 3.9;
constexpr double kTitleReady = kMenu + 3.4;
constexpr const char* kClick = "sounds/selection.mp3";

// Runs one script from the start of the game and checks the two things the other tests rest on: a
// clean exit and a menu that came up at 3.9 s. Script times count from the start of the run, so a
// late menu would shift what each touch hits. The checks are EXPECTs, so the trace still goes back
// to the caller.
scenario::Result playMenu(std::vector<std::string> script, double seconds, std::vector<std::string> args = {}) {
  scenario::Result run = scenario::play({.script = std::move(script), .seconds = seconds, .args = std::move(args)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NEAR(firstTime(run.trace, "scene", "name", "MainMenu"), kMenu, 0.05) << run.trace.dump();
  return run;
}

TEST(MenuScenario, AFreshInstallationAnswersOnlyTheNoticeItsOkAndRateUs) {
  // Touches count from 4.4 s, when the fade has ended, so the refusals from 4.5 s on are due to
  // the notice and not to the fade.
  const scenario::Result run = playMenu({tap(4.5, "play"), tap(4.8, "moreFun"), tap(5.1, "privacybtn"),
                                         tap(5.4, "rateUs"), tap(6.0, "cookiesOkButton"), tap(6.5, "play")},
                                        8.2);
  const scenario::Trace& trace = run.trace;
  EXPECT_EQ(trace.find("popup", "name", "MoreAppPromotion"), nullptr) << trace.dump();
  EXPECT_EQ(trace.find("popup", "name", "zorvikPolicy"), nullptr) << "OK only dismisses the notice";
  // Rate us is touched after three refused buttons and still answers, which shows that touches do
  // arrive while the notice is up.
  EXPECT_NEAR(firstTime(trace, "anim", "name", "rateusShow"), 5.4, 0.05);
  EXPECT_NEAR(setTime(trace, "cookiesShow", true), 6.0, 0.05);
  // Play answers once the notice is gone; the selection follows 1.5 s after the touch.
  EXPECT_TRUE(sameTimes(timesOf(trace, "anim", "name", "outGoing"), {6.5})) << "play waited for the notice";
  // The touch at 6.5 plus 1.5 s gives 8.0; the run ends 0.2 s later.
  EXPECT_NEAR(firstTime(trace, "scene", "name", "GamePlaySceneSelection"), 8.0, 0.05);
}

TEST(MenuScenario, PlayLeavesAfterOneAndAHalfSecondsAndNothingAnswersMeanwhile) {
  // Play is touched at 5.0 and the selection comes at 6.5, so the touches at 5.4, 5.8 and 6.2 all
  // fall into the wait.
  const scenario::Result run = playMenu(
      {tap(4.5, "cookiesOkButton"), tap(5.0, "play"), tap(5.4, "rateUs"), tap(5.8, "moreFun"), tap(6.2, "play")}, 6.9);
  const scenario::Trace& trace = run.trace;
  EXPECT_EQ(timesOf(trace, "anim", "name", "outGoing").size(), 1u) << trace.dump();
  EXPECT_EQ(trace.find("anim", "name", "rateusShow"), nullptr);
  EXPECT_EQ(trace.find("popup", "name", "MoreAppPromotion"), nullptr);
  // One click belongs to the touch on play and one comes as the selection appears. The three
  // touches in between stay silent.
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", kClick), {5.0, 6.5})) << trace.dump();
  EXPECT_NEAR(firstTime(trace, "scene", "name", "GamePlaySceneSelection"), 6.5, 0.05);
}

// Two runs share one data directory: the first answers the notice, and the second finds that
// answer stored and starts without it.
TEST(MenuScenario, ALaterVisitAnswersAtOnce) {
  const scenario::Result first = playMenu({tap(4.5, "cookiesOkButton")}, 4.8);
  // At once: as soon as the fade into the menu has ended, before its introduction.
  const scenario::Result later = playMenu({tap(4.5, "play")}, 6.2, {"--data-dir", first.dataDir().string()});
  EXPECT_EQ(later.trace.find("set", "key", "cookiesShow"), nullptr) << "no notice to answer";
  // The touch at 4.5 plus 1.5 s; the introduction would start only at 5.3.
  EXPECT_NEAR(firstTime(later.trace, "scene", "name", "GamePlaySceneSelection"), 6.0, 0.05) << later.trace.dump();
}

TEST(MenuScenario, TheNoticeOpensThePrivacyPopupAndTheMenuAnswersAfterItCloses) {
  const scenario::Result run =
      playMenu({tap(4.5, "cookiesNotice"), tap(5.5, "play"), tap(6.0, "policyCloseButton"), tap(8.5, "play")}, 10.2);
  const scenario::Trace& trace = run.trace;
  EXPECT_NEAR(firstTime(trace, "popup", "name", "zorvikPolicy"), 4.5, 0.05) << trace.dump();
  // Opening the policy from the notice stores the same answer as its OK button does.
  EXPECT_NEAR(setTime(trace, "cookiesShow", true), 4.5, 0.05);
  EXPECT_NEAR(setTime(trace, "touchState", false, 4.0), 4.5, 0.05);
  EXPECT_NEAR(setTime(trace, "privacyload", true), 6.0, 0.05);
  // The count alone does not tell which touch was answered. The next check does: 8.5 plus 1.5 s is
  // 10.0, while an answer to the touch at 5.5 would have brought the selection at 7.0.
  EXPECT_EQ(timesOf(trace, "anim", "name", "outGoing").size(), 1u) << "play is off until the popup has closed";
  EXPECT_NEAR(firstTime(trace, "scene", "name", "GamePlaySceneSelection"), 10.0, 0.05);
}

TEST(MenuScenario, PrivacyOpensThePopupWithItsPage) {
  const scenario::Result run = playMenu({tap(4.5, "cookiesOkButton"), tap(5.0, "privacybtn")}, 5.4);
  const scenario::Trace& trace = run.trace;
  // The touch on the button sets privacyload to false, and closing the popup sets it back to true,
  // as the test above checks.
  EXPECT_NEAR(setTime(trace, "privacyload", false, 4.0), 5.0, 0.05) << trace.dump();
  EXPECT_NEAR(firstTime(trace, "popup", "name", "zorvikPolicy"), 5.0, 0.05);
  EXPECT_NE(trace.first("webview"), nullptr) << "the page is shown while privacyload is false";
}

TEST(MenuScenario, MoreFunOpensTheGalleryAndTheMenuAnswersAfterItCloses) {
  const scenario::Result run = playMenu({tap(4.5, "cookiesOkButton"), tap(5.0, "moreFun"), tap(5.6, "play"),
                                         tap(6.0, "galleryNode/crossbtn"), tap(8.4, "play")},
                                        10.1, {"--phone-flow"});
  const scenario::Trace& trace = run.trace;
  EXPECT_NEAR(firstTime(trace, "popup", "name", "MoreAppPromotion"), 5.0, 0.05) << trace.dump();
  // MoreAppClick is false from the opening of the gallery until its cross is touched; the play
  // touch at 5.6 falls in between.
  EXPECT_NEAR(setTime(trace, "MoreAppClick", false), 5.0, 0.05);
  EXPECT_NEAR(setTime(trace, "MoreAppClick", true), 6.0, 0.05);
  EXPECT_EQ(timesOf(trace, "anim", "name", "outGoing").size(), 1u) << "play is off while the gallery is open";
  EXPECT_NEAR(firstTime(trace, "scene", "name", "GamePlaySceneSelection"), 9.9, 0.05);
}

TEST(MenuScenario, RateUsYesOpensTheStorePageOnce) {
  const scenario::Result run = playMenu(
      {tap(4.5, "rateUs"), tap(5.2, "rateUsPanel/yes"), tap(5.9, "rateUsPanel/yes"), tap(6.6, "rateUsPanel/no")}, 7.0,
      {"--phone-flow"});
  const scenario::Trace& trace = run.trace;
  // The second yes at 5.9 must not open the page again.
  EXPECT_TRUE(sameTimes(timesOf(trace, "url", "url", "market://details?id=com.zorvik.glimmora"), {5.2}))
      << trace.dump();
  // The panel's closing animation runs for the first yes and again for the no at 6.6, but not for
  // the repeated yes.
  EXPECT_TRUE(sameTimes(timesOf(trace, "anim", "name", "rateusout"), {5.2, 6.6})) << "no stays active after yes";
}

TEST(MenuScenario, TheTitleAnswersOnceInTwoSeconds) {
  // With t at 7.5 the touches fall at 7.1, 7.5, 8.0, 9.4 and 9.7. The first is before the title is
  // ready, and the next two refusals are 0.5 and 1.9 s after the answered one. The touch at 9.7 is
  // answered though it follows a refused one by 0.3 s, so refused touches do not prolong the wait.
  const double t = kTitleReady + 0.2;
  const scenario::Result run = playMenu({tap(kTitleReady - 0.4, "title"), tap(t, "title"), tap(t + 0.5, "title"),
                                         tap(t + 1.9, "title"), tap(t + 2.2, "title")},
                                        t + 2.5);
  EXPECT_TRUE(sameTimes(timesOf(run.trace, "anim", "name", "touchani"), {t, t + 2.2})) << run.trace.dump();
  EXPECT_EQ(timesOf(run.trace, "sound", "file", "welcome.mp3").size(), 2u);
}

// The menu on a fresh installation, the selection after its introduction, the
// menu again after home, as the child's path shows them: the pictures of
// docs/screenshots.
TEST(MenuScenario, Screenshots) {
  // One run takes all three pictures, since the last needs the notice answered and the selection
  // visited. The first is taken before the OK at 8.5, so it shows the notice. The selection comes
  // up at 10.5 and has 17.5 s to finish its introduction; the menu has 7.5 s after the touch on
  // home.
  const scenario::Result run = playMenu({screenshot(8.0, "menu-fresh.png"), tap(8.5, "cookiesOkButton"),
                                         tap(9.0, "play"), screenshot(28.0, "selection.png"),
                                         tap(28.5, "homeButton"), screenshot(36.0, "menu-later.png")},
                                        36.5);
  checkScreenshots(run.trace, {"menu-fresh.png", "selection.png", "menu-later.png"});
}

}  // namespace
