#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.hpp"

namespace engine {

class Renderer;
class Window;

// What the last drawFrame() did, for benchmarks and diagnostics.
struct FrameStats {
  std::size_t quads = 0;     // textured and coloured quads drawn
  std::size_t batches = 0;   // draw calls those quads were grouped into
  std::size_t textures = 0;  // copies of engine textures and rasterised texts held after the frame
};

// Draws the director's running scene into a target through SDL_Renderer:
// a software surface when headless, the window's accelerated renderer otherwise.
// The design area (960 x 640) is stretched over the largest area of its aspect
// ratio on the target (exact fit inside it), with black bars beside or above;
// captures hold that area only.
// Each engine Texture is uploaded once per FrameRenderer, on first use, and its
// copy is released after the Texture is destroyed.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;

  // Null, with a log line, when SDL cannot make the target.
  static std::unique_ptr<FrameRenderer> createSoftware(int widthPixels, int heightPixels);
  // Draws into the SDL window behind window.nativeHandle(), which must outlive
  // the renderer; follows the window's size from frame to frame.
  static std::unique_ptr<FrameRenderer> createForWindow(Window& window);

  // Completes the captures whose files have been written since, then draws
  // one frame, presents it and hands it to be written for the captures that
  // were waiting for it.
  virtual void drawFrame() = 0;
  // Copies decoded pictures that no frame has drawn yet for about seconds (at
  // least one when seconds is positive), so that a scene faded to has its
  // copies before it is first drawn: for the time a window's step leaves
  // before its next frame is due.
  virtual void prepareAhead(double seconds) = 0;
  // Waits until the files of every capture drawn so far are written, and
  // completes them now. A headless run calls it after each frame it draws, so
  // that when a capture completes does not depend on the machine's speed.
  virtual void finishCaptures() = 0;
  // True while a capture waits for a frame to be drawn (headless runs draw only then).
  virtual bool wantsFrame() const = 0;
  virtual FrameStats lastFrameStats() const = 0;

  // Drawn over every frame after the scene, in design space, and seen by
  // captures: what the host side shows over the game. Empty draws nothing.
  virtual void setOverlay(std::function<void(Renderer&)> draw) = 0;
};

// Screen capture: the next frame that a FrameRenderer draws is read back and
// written as a PNG at the writable path plus filename, on a worker thread, so
// the frame does not wait for the encoding. The file is written through a
// temporary one in the same directory, so a failed write leaves no broken
// file behind. Once it is complete, the trace records it and done runs on the
// main thread with success and the full path: in the next drawFrame() after
// that, or in finishCaptures(). A capture asked for from within done waits for
// the next frame drawn.
//
// At most kMaxCapturesUnderWay captures wait or are being written at once, so
// that a flood of them holds up no frame for long (a headless frame waits for
// its files): one asked for beyond that is refused with a log line, and its
// done runs with false in the next drawFrame(), traced as a capture that failed.
inline constexpr std::size_t kMaxCapturesUnderWay = 16;
void captureScreen(std::function<void(bool ok, const std::string& path)> done, const std::string& filename);
// Forgets waiting captures without running them; for tests and a fresh start.
void cancelScreenCaptures();

}  // namespace engine
