#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/render/frame_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/texture_table.hpp"

namespace engine::sdl {

// The Renderer over an SDL_Renderer, which it does not own. Quads are gathered
// into one SDL_RenderGeometry call for as long as texture and blend mode stay
// the same.
class SdlRenderer final : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* target);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears the target and stretches design (points) over the picture, the
  // largest area of its aspect ratio on the output; the bars stay black.
  void beginFrame(Size design);
  // Where the design area goes in the frame begun last: letterboxed, in whole pixels.
  const SDL_Rect& picture() const { return picture_; }
  // Sends what is still gathered.
  void endFrame();
  // Copies decoded pictures that have no copy yet, for about seconds.
  void uploadAhead(double seconds) { textures_.uploadAhead(seconds); }
  // Hands the pictures that draw would draw, and that have no copy yet, to
  // the decoding threads all at once: a frame that decodes what it shows (a
  // headless screenshot) then waits for the slowest instead of decoding them
  // one after another.
  void decodeAheadFor(const std::function<void(Renderer&)>& draw) const;
  FrameStats stats() const;

  void setBlendMode(BlendMode mode) override { blend_ = mode; }
  void drawTexture(const Texture& texture, const Affine& world, const Rect& rect, const Rect& part, Color tint,
                   double opacity) override;
  void fillRect(const Affine& world, const Rect& rect, Color colour, double opacity) override;
  void drawText(const TextStyle& style, std::string_view text, const Affine& world, const Rect& box,
                Color colour, double opacity) override;

 private:
  void addQuad(SDL_Texture* texture, const Affine& world, const Rect& rect, const Rect& part, Color colour,
               double opacity);
  void flush();
  void prime();

  SDL_Renderer* target_;
  TextureTable textures_;
  TextCache texts_;
  // Fills are drawn as this 1 x 1 white picture tinted: SDL's software renderer
  // ignores additive blending for untextured rectangles.
  SDL_Texture* white_;
  SDL_Rect picture_{};
  Affine designToPixels_;
  double pixelsPerPoint_ = 1;  // vertical, for rasterising text sharply
  BlendMode blend_ = BlendMode::Normal;

  SDL_Texture* batchTexture_ = nullptr;
  BlendMode batchBlend_ = BlendMode::Normal;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  FrameStats stats_;
};

}  // namespace engine::sdl
