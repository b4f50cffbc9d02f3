// The game in a desktop window (SDL's display-less driver): the keyboard's
// Escape is the phone's back key.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/application.hpp"
#include "engine/app/window.hpp"
#include "in_process.hpp"
#include "scenarios/promotion_stage.hpp"
#include "script_lines.hpp"

namespace {

// Queues a press followed by a release, so one call acts as one full keystroke. Both events carry
// the given window's id, and the zeroed event leaves every other field at 0.
void pushKey(SDL_Keycode sym, Uint32 windowId) {
  for (const Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = windowId;
    event.key.keysym.sym = sym;
    SDL_PushEvent(&event);
  }
}

class WindowKeys : public InProcessGame {
 protected:
  // SDL reads the driver name when its video part starts, so the variable has to be set before the
  // window is created. A skip returns early and leaves the window null, which the reset in
  // TearDown accepts.
  void SetUp() override {
    InProcessGame::SetUp();
    if (!haveAssets()) GTEST_SKIP() << "no generated assets";
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    window = engine::Window::create({}, &error);
    ASSERT_TRUE(window) << error;
  }
  void TearDown() override {
    window.reset();
    InProcessGame::TearDown();
  }
  std::unique_ptr<engine::Window> window;
};

TEST_F(WindowKeys, EscapeOpensTheExitPanel) {
  // The menu's overlay answers the back key once its own 4 s are over.
  const double open = stage::kEntrySeconds + 4.5;
  const Uint32 id = SDL_GetWindowID(static_cast<SDL_Window*>(window->nativeHandle()));
  bool pressed = false;
  const scenario::Trace trace =
      play({.firstScene = [] { return stage::PromotionStage::createScene(stage::Kind::Menu); },
            .seconds = open + 1.5,
            .afterStartUp = true,
            .everyFrame = [&](double now) {
              // The callback runs every frame, but the flag lets only the first frame at or after
              // the opening time push the key. Polling follows in the same frame, so the key is
              // handled without a frame's delay.
              if (!pressed && now >= open) pushKey(SDLK_ESCAPE, id), pressed = true;
              window->pollEvents(*engine::Application::instance());
            }});
  EXPECT_NEAR(scenes::firstTime(trace, "anim", "name", "exitIn"), open, 0.05) << trace.dump();
}

}  // namespace
