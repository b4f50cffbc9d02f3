// The window's pointer input reaches the scenes as a phone's touch screen gives
// it. Runs on SDL's display-less driver, and under Xvfb on X11 with a real
// window (the WindowTouchesUnderXvfb test sets SDL_VIDEODRIVER=x11).
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "director_fixture.hpp"
#include "engine/app/application.hpp"
#include "engine/app/window.hpp"
#include "engine/audio/audio_engine.hpp"
#include "engine/event/event_dispatcher.hpp"

using namespace engine;

namespace {

class Quiet : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// Feeds mouse and finger events through SDL's queue and writes down each touch phase the scene
// receives, as short strings that a test can compare in one go.
class WindowTouches : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    // The last argument keeps a driver that is already set, so the run on X11 stays on X11.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    // The size of the design: window points are design points with y turned.
    window = Window::create({.width = 960, .height = 640}, &error);
    ASSERT_TRUE(window) << error;
    id = SDL_GetWindowID(static_cast<SDL_Window*>(window->nativeHandle()));
    // Comes before the listener is added and the test queues anything.
    settle();
    auto touches = TouchListener::create();
    // Claiming the touch is what lets its later moves and its end reach this listener.
    touches->onTouchBegan = [this](const Touch& t) { return record('D', t), true; };
    touches->onTouchMoved = [this](const Touch& t) { record('M', t); };
    touches->onTouchEnded = [this](const Touch& t) { record('U', t); };
    touches->onTouchCancelled = [this](const Touch& t) { record('C', t); };
    director().eventDispatcher().addEventListenerWithSceneGraphPriority(touches, scene.get());
  }
  void TearDown() override {
    window.reset();
    // The focus test ends in the background, and the audio engine outlives the fixture.
    AudioEngine::instance().resumeAll();
    DirectorTest::TearDown();
  }

  // Lets the window's own start-up events (exposure, focus) pass before the test's.
  void settle() {
    // On a real display the start-up events arrive in their own time, so one poll could miss some.
    // Five polls with 10 ms between them give them a chance to come in.
    for (int i = 0; i < 5; ++i) {
      window->pollEvents(app);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    heard.clear();
  }
  // Writes the phase letter, the touch id and the place, such as "M0@150,40". Rounding is needed
  // because finger positions pass through float fractions and may come back slightly off.
  void record(char phase, const Touch& t) {
    heard.push_back(std::string(1, phase) + std::to_string(t.id) + "@" + std::to_string(std::lround(t.location.x)) + "," +
                    std::to_string(std::lround(t.location.y)));
  }
  // A failed assertion marks the test as failed but returns only from this helper, so the caller
  // carries on.
  void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Filled by position, so the values must follow the field order of SDL_MouseButtonEvent: type,
    // timestamp, window, mouse, button, state, clicks, padding, x, y.
    e.button = {type, 0, id, 0, SDL_BUTTON_LEFT, Uint8(type == SDL_MOUSEBUTTONDOWN), 1, 0, x, y};
    push(e);
  }
  void motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  void finger(Uint32 type, SDL_FingerID which, double x, double y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = which;
    // SDL gives finger positions as fractions of the window: 600 down a height of 640 is sent as
    // 0.9375.
    e.tfinger.x = float(x / 960);
    e.tfinger.y = float(y / 640);
    e.tfinger.windowID = id;
    push(e);
  }
  void windowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = what;
    push(e);
  }
  // One frame's worth of waiting, then the frame's poll.
  void frame() {
    // Slightly longer than a thirtieth of a second, which is 33.3 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(34));
    ASSERT_TRUE(window->pollEvents(app));
  }

  Quiet app;
  std::unique_ptr<Window> window;
  Uint32 id = 0;
  std::vector<std::string> heard;
};

TEST_F(WindowTouches, SeveralMotionEventsInOneFrameReachTheSceneAsOneMoveAtTheLastPosition) {
  button(SDL_MOUSEBUTTONDOWN, 100, 600);
  frame();
  // Five motions, at 110, 120 and so on to 150, all wait for the same poll; only the last place
  // may come out.
  for (int x = 110; x <= 150; x += 10) motion(x, 600);
  frame();
  motion(200, 500);
  // Released in the same frame as the motion before it. The held-back move must still go out
  // first, at its own place, and then the end at 210. With y turned, 500 down is 140 up.
  button(SDL_MOUSEBUTTONUP, 210, 500);
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"D0@100,40", "M0@150,40", "M0@200,140", "U0@210,140"}));
}

TEST_F(WindowTouches, ASecondFingerIsIgnoredWhileOneIsDown) {
  finger(SDL_FINGERDOWN, 1, 100, 600);
  finger(SDL_FINGERDOWN, 2, 500, 600);
  // The mouse counts as a second pointer too, and is ignored while the finger is down.
  button(SDL_MOUSEBUTTONDOWN, 300, 300);
  frame();
  // Neither the moves nor the lifting of the ignored finger may touch the one that is held.
  finger(SDL_FINGERMOTION, 2, 510, 600);
  finger(SDL_FINGERUP, 2, 510, 600);
  button(SDL_MOUSEBUTTONUP, 300, 300);
  frame();
  finger(SDL_FINGERMOTION, 1, 120, 600);
  frame();
  finger(SDL_FINGERUP, 1, 120, 600);
  frame();
  // The id is that of finger 1; the mouse tests report id 0.
  EXPECT_EQ(heard, (std::vector<std::string>{"D1@100,40", "M1@120,40", "U1@120,40"}));
}

TEST_F(WindowTouches, FocusLossCancelsAHeldTouch) {
  button(SDL_MOUSEBUTTONDOWN, 100, 600);
  frame();
  motion(140, 600);
  frame();
  // With the focus gone the release may never be seen, so the touch is cancelled at once, at its
  // last known place (140, 40).
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  // The button comes up after the game has gone: nothing is left to end.
  motion(180, 600);
  button(SDL_MOUSEBUTTONUP, 180, 600);
  frame();
  // Nothing follows the cancel: the later motion and release belong to no touch.
  EXPECT_EQ(heard, (std::vector<std::string>{"D0@100,40", "M0@140,40", "C0@140,40"}));
}

}  // namespace
