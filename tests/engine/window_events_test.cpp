// The desktop window's answers to the desktop's events, on SDL's display-less
// video driver: focus and minimising, the back and full-screen keys, clicks on
// the bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "director_fixture.hpp"
#include "engine/app/application.hpp"
#include "engine/app/window.hpp"
#include "engine/audio/audio_engine.hpp"
#include "engine/event/event_dispatcher.hpp"

using namespace engine;

namespace {

// Notes the background and foreground calls in order, so a test can see doubled calls as well as
// missing ones.
class Lifecycle : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { heard.push_back("background"); }
  void applicationWillEnterForeground() override { heard.push_back("foreground"); }
  std::vector<std::string> heard;
};

class WindowEvents : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    // The last argument overrides a driver already set in the environment. It must come before the
    // window is created, since SDL picks its video driver when video starts.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    // Wider than the 960 x 640 design at the same height, so bars appear left and right.
    window = Window::create({.width = 1200, .height = 640}, &error);
    // A fatal failure here skips the test body, but TearDown still runs and copes with the null
    // window.
    ASSERT_TRUE(window) << error;
    // The pushed events carry this id, which addresses them to the window under test.
    id = SDL_GetWindowID(static_cast<SDL_Window*>(window->nativeHandle()));
    // Throws away what creating the window has queued, so the first poll sees only the test's own
    // events.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    auto keys = KeyboardListener::create();
    keys->onKeyPressed = [this](KeyCode key) { pressed.push_back(key); };
    director().eventDispatcher().addEventListenerWithFixedPriority(keys, 1);
    auto touches = TouchListener::create();
    // Notes the place, then claims the touch through the value after the comma.
    touches->onTouchBegan = [this](const Touch& touch) { return began.push_back(touch.location), true; };
    director().eventDispatcher().addEventListenerWithSceneGraphPriority(touches, scene.get());
  }
  void TearDown() override {
    window.reset();
    // The audio engine is shared between tests, and one that stops while in the background would
    // leave it paused.
    AudioEngine::instance().resumeAll();
    DirectorTest::TearDown();
  }

  // Only queues the event, like the two helpers below; nothing reacts until the next poll.
  void windowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = id;
    event.window.event = what;
    SDL_PushEvent(&event);
  }
  // Queues a press and its release, as one real keystroke would. The modifiers travel inside the
  // event, so Alt need not be pressed separately.
  void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    for (const Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
      SDL_Event event{};
      event.type = type;
      event.key.windowID = id;
      event.key.keysym.sym = sym;
      event.key.keysym.mod = mod;
      SDL_PushEvent(&event);
    }
  }
  // Takes window points, counted from the top-left corner with y downwards, whereas the touches
  // come out in design points with y upwards.
  void click(int x, int y) {
    for (const Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
      SDL_Event event{};
      event.type = type;
      event.button.windowID = id;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
      SDL_PushEvent(&event);
    }
  }
  bool poll() { return window->pollEvents(app); }

  Lifecycle app;
  std::unique_ptr<Window> window;
  Uint32 id = 0;
  std::vector<KeyCode> pressed;
  std::vector<Vec2> began;
};

TEST_F(WindowEvents, FocusLossAndMinimisingSendTheGameToTheBackgroundOnceAndBack) {
  const struct {
    std::vector<SDL_WindowEventID> events;
    std::vector<std::string> heard;
  } cases[] = {
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {"background", "foreground"}},
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"background", "foreground"}},
      // Minimising loses the focus too, and restoring gives it back: one change each way.
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
       {"background", "foreground"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events.size());
    // One application serves all cases, so what the last one heard has to go.
    app.heard.clear();
    // The first event is polled alone, so that the pause can be seen before the others bring the
    // game back.
    windowEvent(c.events.front());
    ASSERT_TRUE(poll());
    EXPECT_TRUE(AudioEngine::instance().isPaused()) << "the music holds while the player is away";
    // Queued together and handled by one poll. In the last case the minimising arrives when the
    // game is already in the background, and of the two events that bring it back only one may
    // count.
    for (std::size_t i = 1; i < c.events.size(); ++i) windowEvent(c.events[i]);
    ASSERT_TRUE(poll());
    EXPECT_FALSE(AudioEngine::instance().isPaused());
    EXPECT_EQ(app.heard, c.heard);
  }
}

// In the background the host sleeps on the window's events instead of drawing:
// the window says so, and a wait ends at the first event or after its time.
TEST_F(WindowEvents, TheBackgroundIsSaidAndItsWaitEndsAtTheNextEvent) {
  EXPECT_FALSE(window->inBackground());
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(poll());
  EXPECT_TRUE(window->inBackground());

  Uint64 start = SDL_GetTicks64();
  // The poll above has emptied the queue, so the wait should last its full 0.2 s. The check asks
  // for 150 ms, to leave room for coarse timers.
  window->waitForEvents(0.2);
  EXPECT_GE(SDL_GetTicks64() - start, 150u) << "nothing to wake it";
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  start = SDL_GetTicks64();
  // The restore is queued before the wait begins, so it should return almost at once; 5 s is only
  // the upper limit, and anything under one second passes.
  window->waitForEvents(5);
  EXPECT_LT(SDL_GetTicks64() - start, 1000u) << "the restore wakes it";
  // The wait is not given the application, so it is this poll that handles the restore and leaves
  // the background.
  ASSERT_TRUE(poll());
  EXPECT_FALSE(window->inBackground());
}

TEST_F(WindowEvents, TheWindowIsNeverMadeSmallerThanTheLeastItCanShow) {
  auto* sdl = static_cast<SDL_Window*>(window->nativeHandle());
  // Goes straight to SDL, below the least size in both directions, so the limit must hold for
  // resizes that don't pass through the Window class.
  SDL_SetWindowSize(sdl, 200, 100);
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl, &w, &h);
  EXPECT_EQ(w, Window::kMinWidth);
  EXPECT_EQ(h, Window::kMinHeight);
}

TEST_F(WindowEvents, EscapeIsTheBackKeyAndTheFullScreenKeysStayWithTheWindow) {
  key(SDLK_ESCAPE);
  ASSERT_TRUE(poll());
  // A single entry: the release that follows the press must not report the key again.
  EXPECT_EQ(pressed, std::vector<KeyCode>{KeyCode::Back});

  key(SDLK_F11);
  ASSERT_TRUE(poll());
  EXPECT_TRUE(window->isFullscreen());
  // Alt with Enter undoes what F11 did, which shows that both keys work the same switch.
  key(SDLK_RETURN, KMOD_LALT);
  ASSERT_TRUE(poll());
  EXPECT_FALSE(window->isFullscreen());
  key(SDLK_RETURN);
  ASSERT_TRUE(poll());
  // Neither F11 nor Alt with Enter may appear here.
  EXPECT_EQ(pressed, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Enter})) << "only a plain Enter reaches the game";
}

TEST_F(WindowEvents, TheWideWindowLetterboxesThePictureAndAClickOnABarIsNotATouch) {
  // 1200 x 640: the 960 x 640 picture sits 120 in from the left.
  EXPECT_EQ(director().frameSize().width, 960);
  EXPECT_EQ(director().frameSize().height, 640);
  click(60, 320);
  click(1150, 100);
  // Inside the picture: 600 - 120 is 480 across, and 160 down from the top of 640 is 480 up. The
  // clicks at 60 and 1150 fall outside the span from 120 to 1080.
  click(600, 160);
  ASSERT_TRUE(poll());
  // windowToDesign moves a point on a bar to the picture's edge, so a count of one shows that bar
  // clicks are dropped and not reported there.
  ASSERT_EQ(began.size(), 1u);
  EXPECT_DOUBLE_EQ(began[0].x, 480);
  EXPECT_DOUBLE_EQ(began[0].y, 480);
}

}  // namespace
