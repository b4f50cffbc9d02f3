#include <SDL.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/app/window.hpp"
#include "engine/base/log.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "render/capture_queue.hpp"
#include "render/frame_contents.hpp"

namespace engine {
namespace {

// Owns the SDL_Renderer and, headless, the surface it draws on.
class SdlFrameRenderer final : public FrameRenderer {
 public:
  SdlFrameRenderer(SDL_Renderer* target, SDL_Surface* surface)
      : target_(target), surface_(surface), renderer_(std::make_unique<sdl::SdlRenderer>(target)) {}
  ~SdlFrameRenderer() override {
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  void drawFrame() override {
    // Done call-backs run first, so that a capture they ask for takes this frame.
    capture::completeWritten(false);
    std::vector<capture::Request> captures = capture::takePending();
    const auto contents = [this](Renderer& renderer) {
      drawFrameContents(renderer);
      if (overlay_) {
        renderer.setBlendMode(BlendMode::Normal);
        overlay_(renderer);
      }
    };
    // Headless, where the pictures of a screenshot decode when it draws them.
    if (!captures.empty()) renderer_->decodeAheadFor(contents);
    renderer_->beginFrame(Director::instance().designSize());
    contents(*renderer_);
    renderer_->endFrame();
    std::optional<Pixels> frame;
    if (!captures.empty()) frame = readBack();
    SDL_RenderPresent(target_);
    if (!captures.empty()) {
      capture::startWriting(std::move(captures), [frame = std::move(frame), spares = spares_]() mutable {
        std::optional<Image> image = toRgba(frame);
        if (frame) spares->give(std::move(frame->bytes));
        return image;
      });
    }
  }

  void prepareAhead(double seconds) override { renderer_->uploadAhead(seconds); }
  void finishCaptures() override { capture::completeWritten(true); }

  // A waiting capture needs a frame to be drawn, since drawFrame is what picks it up.
  bool wantsFrame() const override { return capture::pending(); }
  FrameStats lastFrameStats() const override { return renderer_->stats(); }
  void setOverlay(std::function<void(Renderer&)> draw) override { overlay_ = std::move(draw); }

 private:
  // Read-back buffers that the writer hands back when it is done with them, so
  // that a frame with a screenshot does not pay for fresh memory.
  class SpareBuffers {
   public:
    std::vector<std::uint8_t> take() {
      const std::lock_guard lock(mutex_);
      // An empty vector is a valid answer: readBack resizes whatever it gets.
      if (buffers_.empty()) return {};
      std::vector<std::uint8_t> buffer = std::move(buffers_.back());
      buffers_.pop_back();
      return buffer;
    }
    void give(std::vector<std::uint8_t> buffer) {
      const std::lock_guard lock(mutex_);
      // Two buffers are kept at most; a further one is freed here, which bounds the memory held
      // between captures.
      if (buffers_.size() < 2) buffers_.push_back(std::move(buffer));
    }

   private:
    std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> buffers_;
  };

  // The frame as the target holds it, without the bars around the picture: a
  // plain copy, so that the main thread leaves the conversion to the writer.
  struct Pixels {
    int width = 0;
    int height = 0;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    std::vector<std::uint8_t> bytes;
  };

  std::optional<Pixels> readBack() {
    const SDL_Rect& picture = renderer_->picture();
    Pixels frame;
    frame.width = picture.w;
    frame.height = picture.h;
    const Uint32 native = surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(SDL_RenderGetWindow(target_));
    // Only a four-byte format is taken over, because buffer size and row length count 4 bytes per
    // pixel. With any other format RGBA32 stays and SDL converts while it reads.
    if (native != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(native) == 4) frame.format = native;
    frame.bytes = spares_->take();
    // A picture of 1280 x 720 takes 3,686,400 bytes. A reused buffer of at least that capacity
    // needs no new memory.
    frame.bytes.resize(std::size_t(frame.width) * frame.height * 4);
    if (SDL_RenderReadPixels(target_, &picture, frame.format, frame.bytes.data(), frame.width * 4) != 0) {
      logError("capture", std::string("cannot read the frame back: ") + SDL_GetError());
      return std::nullopt;
    }
    return frame;
  }

  // Runs on the writer.
  static std::optional<Image> toRgba(const std::optional<Pixels>& frame) {
    if (!frame) return std::nullopt;
    Image image{frame->width, frame->height, {}};
    image.rgba.resize(frame->bytes.size());
    // Both sides have 4 bytes per pixel, so the output has the same size and row length as the
    // input.
    if (SDL_ConvertPixels(frame->width, frame->height, frame->format, frame->bytes.data(), frame->width * 4,
                          SDL_PIXELFORMAT_RGBA32, image.rgba.data(), frame->width * 4) != 0) {
      return std::nullopt;
    }
    return image;
  }

  SDL_Renderer* target_;
  SDL_Surface* surface_;
  std::unique_ptr<sdl::SdlRenderer> renderer_;
  std::function<void(Renderer&)> overlay_;
  std::shared_ptr<SpareBuffers> spares_ = std::make_shared<SpareBuffers>();
};

}  // namespace

std::unique_ptr<FrameRenderer> FrameRenderer::createSoftware(int widthPixels, int heightPixels) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* target = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!target) {
    logError("render", std::string("cannot make a software renderer: ") + SDL_GetError());
    // The surface can exist without its renderer. On success both belong to the SdlFrameRenderer,
    // which frees them.
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<SdlFrameRenderer>(target, surface);
}

std::unique_ptr<FrameRenderer> FrameRenderer::createForWindow(Window& window) {
  auto* sdlWindow = static_cast<SDL_Window*>(window.nativeHandle());
  SDL_Renderer* target = sdlWindow ? SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  // Without usable acceleration the window is drawn in software. A null handle skips both attempts
  // and ends in the error below.
  if (sdlWindow && !target) {
    logInfo("render", std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    target = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!target) {
    logError("render", std::string("cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  // A GL renderer may rebuild the desktop's window, which then forgets the least size it was given.
  int minWidth = 0, minHeight = 0;
  SDL_GetWindowMinimumSize(sdlWindow, &minWidth, &minHeight);
  SDL_SetWindowMinimumSize(sdlWindow, minWidth, minHeight);
  return std::make_unique<SdlFrameRenderer>(target, nullptr);
}

}  // namespace engine
