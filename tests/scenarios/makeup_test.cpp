// The make-up scene, played in this process from its first frame; the big
// banner counts as closed half a second in, so touches count from 2 s on.
#include <string>

#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

class MakeUpPlay : public InProcessGame {
 protected:
  scenario::Trace run(std::vector<std::string> script, double seconds) {
    return play({.firstScene = &game::GamePlaySceneMakeUp::createScene,
                 .script = std::move(script),
                 .seconds = seconds,
                 .everyFrame = [](double now) {
                   if (now >= 0.5 && !game::read(game::keys::BigBannerCross))
                     game::write(game::keys::BigBannerCross, true);
                 }});
  }
};

// Girl 1 and her panel come in 1 s after entry; her categories answer from 2.5 s.
TEST_F(MakeUpPlay, TheIntroductionBringsGirlOneAndOpensHerCategories) {
  const scenario::Trace trace = run({tap(2.3, "btn1"), tap(2.7, "btn1")}, 3.0);
  EXPECT_NEAR(firstTime(trace, "anim", "name", "GirlComing"), 1.0, 0.04) << trace.dump();
  EXPECT_NEAR(firstTime(trace, "sound", "file", "sounds/dressUpstart.mp3"), 1.0, 0.04);
  EXPECT_TRUE(sameTimes(timesOf(trace, "sound", "file", "sounds/selection.mp3"), {2.7}));
}

}  // namespace
