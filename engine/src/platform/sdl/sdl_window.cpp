/*
 * Opens the game's window through SDL and turns its events into the engine's own: touches, keys
 * and moves to and from the background. pollEvents passes queued events to handle, while
 * waitForEvents lets a held loop sleep and keeps the event that woke it for the next poll. Mouse
 * and fingers share one TouchStream in design coordinates, and a touch can begin only on the
 * letterboxed picture. Window::create looks for a display, starts SDL's video and stops it again
 * when a later step fails; after that the window object owns both.
 */
#include <SDL.h>

#include <cmath>
#include <optional>

#include "engine/app/application.hpp"
#include "engine/app/touch_stream.hpp"
#include "engine/app/window.hpp"
#include "engine/base/log.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/director.hpp"
#include "platform/display.hpp"
#include "platform/page_visibility.hpp"

namespace engine {
namespace {

constexpr TouchStream::Source kMouse{};

// SDL stamps its events in milliseconds.
double seconds(Uint32 ticks) { return ticks / 1000.0; }

// Escape and Backspace act as the back button that a tablet reports as SDLK_AC_BACK. Keys that map
// to Unknown are dropped by handleKey.
KeyCode keyCodeFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_MENU: return KeyCode::Menu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    default: return KeyCode::Unknown;
  }
}

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(SDL_Window* window) : window_(window), id_(SDL_GetWindowID(window)) {
    // The director needs a frame size before the first size event arrives.
    followSize();
    // A hidden page holds the frame loop, so its queued events would wait for its return.
    platform::watchPageVisibility([this](bool shown) {
      // With no application to tell, the change is skipped and background_ keeps its value.
      if (Application* app = Application::instance()) setBackground(!shown, *app);
    });
  }
  ~SdlWindow() override {
    // The callback holds this object's address, so it has to go before the window does.
    platform::watchPageVisibility(nullptr);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool pollEvents(Application& app) override {
    // This event left the queue before those still waiting in it, so taking it first keeps the
    // order.
    if (woken_) {
      woken_ = false;
      handle(wokenBy_, app);
    }
    SDL_Event event;
    while (!closed_ && SDL_PollEvent(&event)) handle(event, app);
    // SDL_GetTicks is the clock that also stamps the events, so this time can be compared with
    // theirs.
    touches_.flush(seconds(SDL_GetTicks()));
    return !closed_;
  }

  Size pixelSize() const override {
    int w = 0, h = 0;
    // In pixels, which outnumber screen units on a high-density display. Pointer positions go with
    // windowSize instead.
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {double(w), double(h)};
  }

  bool inBackground() const override { return background_; }

  // The event that ends the wait is taken off the queue; the next poll handles it first.
  void waitForEvents(double seconds) override {
    // While an event is held there is no new wait, as it would overwrite that event. 0.25 s
    // becomes 250 ms; less than a millisecond is cut to 0 and returns at once.
    if (!woken_) woken_ = SDL_WaitEventTimeout(&wokenBy_, int(seconds * 1000)) == 1;
  }

  bool isFullscreen() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

  void* nativeHandle() const override { return window_; }

 private:
  static EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }
  static Size designSize() { return Director::instance().designSize(); }

  void handle(const SDL_Event& event, Application& app) {
    switch (event.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT:
        // Window events carry the id of their window, and those for any other are ignored.
        if (event.window.windowID == id_) handleWindow(event.window, app);
        break;
      case SDL_APP_WILLENTERBACKGROUND: setBackground(true, app); break;
      case SDL_APP_DIDENTERFOREGROUND: setBackground(false, app); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
      case SDL_MOUSEMOTION:
        // Touches also arrive as synthetic mouse events; the finger events carry them.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
          touches_.move(kMouse, mouseToDesign(event.motion.x, event.motion.y), seconds(event.motion.timestamp));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: handleFinger(event.tfinger); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: handleKey(event.key); break;
      default: break;
    }
  }

  void handleWindow(const SDL_WindowEvent& event, Application& app) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
      // Losing focus counts as going to the background even while the window remains in sight.
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_FOCUS_LOST: setBackground(true, app); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_FOCUS_GAINED: setBackground(false, app); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: followSize(); break;
      default: break;
    }
  }

  // The director draws the picture, not the bars around it.
  void followSize() {
    // A 1920 x 1200 window with a 1280 x 720 design gives a frame of 1920 x 1080.
    const Size picture = letterbox(pixelSize(), designSize()).size;
    Director::instance().setFrameSize({std::round(picture.width), std::round(picture.height)});
  }

  // Minimising usually also loses focus: each change reaches the application once.
  void setBackground(bool background, Application& app) {
    if (background == background_) return;
    // Set before the application is told, so that inBackground already gives the new answer during
    // that call.
    background_ = background;
    if (background) {
      // A touch held while the window goes away would never end; its owner hears cancelled.
      touches_.cancel();
      enterBackground(app);
    } else {
      enterForeground(app);
    }
  }

  void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 p = mouseToDesign(event.x, event.y);
    // A release is passed on wherever it happens, so a drag that ends over the bars still ends. A
    // press counts only on the picture.
    if (event.type == SDL_MOUSEBUTTONUP) touches_.up(kMouse, p);
    else if (onPicture(event.x, event.y)) touches_.down(kMouse, p, seconds(event.timestamp));
  }

  // Finger positions are fractions of the window.
  void handleFinger(const SDL_TouchFingerEvent& event) {
    const Size window = windowSize();
    // A finger at (0.5, 0.25) in a 1280 x 720 window is at (640, 180).
    const Vec2 at{event.x * window.width, event.y * window.height};
    const Vec2 p = windowToDesign(at, window, designSize());
    // The finger's id is part of the source, which keeps several fingers apart.
    const TouchStream::Source finger{true, std::int64_t(event.fingerId)};
    // The rule for the mouse holds here too: moves and releases count anywhere, but a touch must
    // begin on the picture.
    if (event.type == SDL_FINGERMOTION) touches_.move(finger, p, seconds(event.timestamp));
    else if (event.type == SDL_FINGERUP) touches_.up(finger, p);
    else if (letterbox(window, designSize()).contains(at)) touches_.down(finger, p, seconds(event.timestamp));
  }

  static bool switchesFullscreen(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT));
  }

  void handleKey(const SDL_KeyboardEvent& event) {
    // The game sees neither the press nor the release of a key that switches full screen. Repeats
    // are ignored, or holding the key would flip the window back and forth.
    if (switchesFullscreen(event.keysym)) {
      if (event.type == SDL_KEYDOWN && !event.repeat) toggleFullscreen();
      return;
    }
    // A held key reaches the game as one press.
    if (event.repeat) return;
    const KeyCode key = keyCodeFor(event.keysym.sym);
    if (key == KeyCode::Unknown) return;
    if (event.type == SDL_KEYDOWN) dispatcher().keyPressed(key);
    else dispatcher().keyReleased(key);
  }

  void toggleFullscreen() {
    // The desktop variant keeps the screen's resolution and stretches the window over it. A
    // failure is only logged, and the game goes on in the mode it had.
    if (SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      logError("window", std::string("cannot switch full screen: ") + SDL_GetError());
    }
  }

  // In screen units, as mouse positions are.
  Size windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {double(w), double(h)};
  }

  bool onPicture(int x, int y) const {
    return letterbox(windowSize(), designSize()).contains({double(x), double(y)});
  }

  Vec2 mouseToDesign(int x, int y) const {
    return windowToDesign({double(x), double(y)}, windowSize(), designSize());
  }

  SDL_Window* window_;
  Uint32 id_;
  bool closed_ = false;
  bool background_ = false;
  bool woken_ = false;
  SDL_Event wokenBy_{};
  TouchStream touches_;
};

// A variable that is set but empty counts as not set.
bool hasValue(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && value[0];
}

// An icon that cannot be loaded is only logged, since the window works without one.
void setIcon(SDL_Window* window, const std::string& path) {
  if (path.empty()) return;
  std::optional<Image> icon = loadImage(path);
  // The surface borrows the icon's bytes, so icon has to live until the surface is freed.
  SDL_Surface* surface = icon ? SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                                   icon->width * 4, SDL_PIXELFORMAT_RGBA32)
                              : nullptr;
  if (!surface) {
    logInfo("window", "no window icon from " + path);
    return;
  }
  // SDL keeps its own copy.
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options, std::string* error) {
  // Without a display SDL would quietly fall back to a driver that shows
  // nothing; those run only when SDL_VIDEODRIVER asks for them.
  const bool driverAsked = hasValue("SDL_VIDEODRIVER");
  if (const std::string missing = platform::missingDisplay(); !driverAsked && !missing.empty()) {
    if (error) *error = missing;
    return nullptr;
  }
  if (!options.appId.empty()) {
    // Read when the window is made; a value the user set stays.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  // Checked again after the start, because SDL can still settle on a driver that shows nothing
  // when missingDisplay found no problem. A driver the user asked for is accepted.
  if (!driverAsked && (driver == "offscreen" || driver == "dummy")) {
    if (error) *error = "no display could be reached (SDL found only its " + driver + " driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The high-density flag is what lets pixelSize differ from windowSize.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!window) {
    if (error) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // FrameRenderer::createForWindow reads this limit back and sets it again, so it must be in place
  // before the renderer is made.
  SDL_SetWindowMinimumSize(window, Window::kMinWidth, Window::kMinHeight);
  setIcon(window, options.iconPath);
  // From here on the SdlWindow destroys the window and ends the video subsystem, so no clean-up is
  // left to do here.
  return std::make_unique<SdlWindow>(window);
}

}  // namespace engine
