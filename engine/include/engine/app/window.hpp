#pragma once

#include <memory>
#include <string>

#include "engine/base/math.hpp"

namespace engine {

class Application;

struct WindowOptions {
  std::string title = "Glimmora";
  // Initial size in screen units; the window stays resizable.
  int width = 960;
  int height = 640;
  // Fills the desktop instead (the size is then ignored).
  bool fullscreen = false;
  // PNG shown as the window's icon; empty or unreadable: the desktop's default.
  std::string iconPath = {};
  // The name of the desktop entry (without ".desktop") that the window belongs
  // to, given as its X11 class and Wayland app id so that the desktop shows the
  // entry's name and icon for it; empty: the binary's name.
  std::string appId = {};
};

// The desktop window: turns mouse and touch input into the touches a phone
// would give, in design coordinates (one at a time, moves at most once per
// 1/60 s at the latest position, cancelled when the game leaves: TouchStream), the back
// keys (Escape, Backspace, the Android back key) into KeyCode::Back, minimise or
// focus loss into enterBackground() and restore or focus gain into
// enterForeground(); F11 and Alt+Enter switch between window and full screen.
// The picture keeps the design's aspect ratio, with bars beside or above it
// (letterbox()); a touch that starts on a bar is not the game's. It keeps the
// director's frame size equal to the picture's size in pixels, and is never
// made smaller than kMinWidth x kMinHeight.
class Window {
 public:
  static constexpr int kMinWidth = 480;
  static constexpr int kMinHeight = 320;

  // Null with a reason in error when no window can be opened: no display, or
  // only SDL's invisible drivers, unless SDL_VIDEODRIVER names one of them.
  static std::unique_ptr<Window> create(const WindowOptions& options, std::string* error = nullptr);
  virtual ~Window() = default;

  // Handles pending input and window events; false once the window was closed.
  virtual bool pollEvents(Application& app) = 0;
  // Whether the game is in the background (minimised or without focus):
  // nothing it shows changes, so there is nothing to draw.
  virtual bool inBackground() const = 0;
  // Sleeps until an event is pending or at most seconds have passed.
  virtual void waitForEvents(double seconds) = 0;
  virtual Size pixelSize() const = 0;
  virtual bool isFullscreen() const = 0;
  // The platform's window handle, for the renderer.
  virtual void* nativeHandle() const = 0;
};

// Where the picture goes in a window of windowSize: the largest rectangle of the
// design's aspect ratio, centred (origin top-left, in the units of windowSize).
Rect letterbox(Size windowSize, Size designSize);

// A point in window space (origin top-left, y down, in the units of windowSize)
// to design space (origin bottom-left, y up) through the letterboxed picture,
// its axes stretched independently (exact fit); a point on a bar lands on the
// picture's nearest edge.
Vec2 windowToDesign(Vec2 point, Size windowSize, Size designSize);

// Paces a frame loop against the platform's tick counter. A loop steps its
// scene, waits, then draws: the wait takes up whatever the step left of the
// frame, so a long step (a scene being built) does not move the frame's
// presentation as long as step and drawing fit in the interval.
class FramePacer {
 public:
  // Sleeps until the frame is due: at once the first time, then interval
  // seconds after the previous frame was due. A loop that has fallen more than
  // a few frames behind draws at once and counts afresh from there instead of
  // racing to catch up.
  void wait(double interval);
  // Seconds until the coming wait() ends; zero when the frame is due already.
  double secondsLeft() const;

 private:
  double nextDue_ = -1;  // milliseconds on the tick counter; negative before the first frame
};

}  // namespace engine
