// The main menu's popups, with the menu as the first scene of this process and a
// host side that hears the bridge: each popup is opened after the banner
// advertisement has been hidden.
#include "game/scenes/MainMenu.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

struct Opening {
  const char* name;
  std::vector<std::string> script;  // the popup opens at 1.5 s
  const char* popup;
};

class MenuPopups : public InProcessGame, public ::testing::WithParamInterface<Opening> {};

TEST_P(MenuPopups, OpenOnceTheBannerIsHidden) {
  const Opening& opening = GetParam();
  const scenario::Trace trace =
      play({.firstScene = &game::MainMenu::createScene, .script = opening.script, .seconds = 1.8, .phoneFlow = true});
  const std::vector<const scenario::Event*> popup =
      trace.where([&](const scenario::Event& e) { return e.kind() == "popup" && e.str("name") == opening.popup; });
  ASSERT_EQ(popup.size(), 1u) << trace.dump();
  EXPECT_NEAR(popup[0]->t(), 1.5, 0.05);
  const scenario::Event* hidden = trace.find("bridge.out", "text", R"({"calling_method_name":"hideAd"})");
  ASSERT_NE(hidden, nullptr) << trace.dump();
  EXPECT_NEAR(hidden->t(), 1.5, 0.05);
  EXPECT_LT(hidden, popup[0]) << "hideAd is sent before the popup is made";
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuPopups,
    ::testing::Values(Opening{"MoreFun", {tap(1.0, "cookiesOkButton"), tap(1.5, "moreFun")}, "MoreAppPromotion"},
                      Opening{"Privacy", {tap(1.0, "cookiesOkButton"), tap(1.5, "privacybtn")}, "zorvikPolicy"},
                      Opening{"CookiesNotice", {tap(1.5, "cookiesNotice")}, "zorvikPolicy"}),
    [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

}  // namespace
