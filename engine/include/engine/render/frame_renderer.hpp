#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.hpp"

namespace engine {

class Window;

// Draws the director's running scene into a target through SDL_Renderer:
// a software surface when headless, the window's accelerated renderer otherwise.
// The design area (960 x 640) is stretched over the whole target (exact fit).
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;

  static std::unique_ptr<FrameRenderer> createSoftware(int widthPixels, int heightPixels);
  static std::unique_ptr<FrameRenderer> createForWindow(Window& window);

  // Draws one frame and presents it; then completes the captures that were
  // waiting for this frame.
  virtual void drawFrame() = 0;
  // True while a capture waits for a frame to be drawn (headless runs draw only then).
  virtual bool wantsFrame() const = 0;
};

// Screen capture: the frame after the next drawn frame is written as a PNG at
// the writable path plus filename; then done runs on the main thread with
// success and the full path. A capture that cannot be written reports false and
// leaves no broken file behind.
void captureScreen(std::function<void(bool ok, const std::string& path)> done, const std::string& filename);

}  // namespace engine
