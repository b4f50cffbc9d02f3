#include "platform/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/window.hpp"

namespace engine::sdl {
namespace {

SDL_BlendMode toSdl(BlendMode mode) {
  return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_FPoint toPoint(Vec2 p) { return {float(p.x), float(p.y)}; }

// Where the design area goes on target's output: letterboxed, in whole pixels.
SDL_Rect pictureIn(SDL_Renderer* target, Size design) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target, &w, &h);
  const Rect picture = letterbox({double(w), double(h)}, design);
  return {int(std::lround(picture.minX())), int(std::lround(picture.minY())), int(std::lround(picture.size.width)),
          int(std::lround(picture.size.height))};
}

// Filtered as pictures are, so that fills and pictures draw in one state.
SDL_Texture* makeWhite(SDL_Renderer* target) {
  SDL_Texture* white = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const std::uint32_t pixel = 0xffffffff;
  if (!white) return nullptr;
  SDL_UpdateTexture(white, nullptr, &pixel, 4);
  SDL_SetTextureScaleMode(white, SDL_ScaleModeLinear);
  return white;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target)
    : target_(target), textures_(target), texts_(target), white_(makeWhite(target)) {
  prime();
}

SdlRenderer::~SdlRenderer() {
  if (white_) SDL_DestroyTexture(white_);
}

void SdlRenderer::beginFrame(Size design) {
  textures_.releaseDead();
  stats_ = {};
  picture_ = pictureIn(target_, design);
  // With a 1280 x 720 design on a 1920 x 1080 picture at (0, 60), the scale is 1.5: design point
  // (0, 0) lands on pixel row 1140, the lower edge, and (0, 720) on row 60.
  const double w = picture_.w, h = picture_.h;
  // Design y points up and pixel rows go down.
  designToPixels_ = {w / design.width, 0, 0, -h / design.height, double(picture_.x), double(picture_.y) + h};
  pixelsPerPoint_ = h / design.height;
  // The bars stay black: nothing of the scene is drawn outside the picture.
  SDL_RenderSetClipRect(target_, nullptr);
  // The clip is lifted for the clear so that the bars turn black too, then set to the picture for
  // all drawing of the frame.
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  SDL_RenderSetClipRect(target_, &picture_);
}

void SdlRenderer::endFrame() {
  flush();
  texts_.endFrame();
}

void SdlRenderer::prime() {
  // A rasterizer in software (Mesa's, say) compiles code for each texture
  // format and blend mode the first time it draws with them: milliseconds,
  // tens under load, that would otherwise fall on the first frame of a scene
  // with a fill, a text or an additive picture. Each is drawn once into a
  // pixel that the first frame clears.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  // Made as TextCache makes its textures, from what the font library renders into.
  SDL_Texture* text = surface ? SDL_CreateTextureFromSurface(target_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (text) SDL_SetTextureScaleMode(text, SDL_ScaleModeLinear);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corners[4] = {{{0, 0}, white, {0, 0}}, {{1, 0}, white, {1, 0}}, {{1, 1}, white, {1, 1}},
                                 {{0, 1}, white, {0, 1}}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (SDL_Texture* texture : {white_, text}) {
    if (!texture) continue;
    for (const BlendMode mode : {BlendMode::Normal, BlendMode::Additive}) {
      SDL_SetTextureBlendMode(texture, toSdl(mode));
      SDL_RenderGeometry(target_, texture, corners, 4, order, 6);
    }
  }
  // SDL would hold the draws back until the first frame is presented.
  SDL_RenderFlush(target_);
  if (text) SDL_DestroyTexture(text);
}

void SdlRenderer::decodeAheadFor(const std::function<void(Renderer&)>& draw) const {
  // Draws nothing: it only sees which textures a frame takes.
  class Pictures final : public Renderer {
   public:
    explicit Pictures(const TextureTable& table) : table_(table) {}
    void setBlendMode(BlendMode) override {}
    void drawTexture(const Texture& texture, const Affine&, const Rect&, const Rect&, Color, double) override {
      table_.decodeAhead(texture);
    }
    void fillRect(const Affine&, const Rect&, Color, double) override {}
    void drawText(const TextStyle&, std::string_view, const Affine&, const Rect&, Color, double) override {}

   private:
    const TextureTable& table_;
  };
  Pictures pictures(textures_);
  draw(pictures);
}

FrameStats SdlRenderer::stats() const {
  FrameStats s = stats_;
  s.textures = textures_.size() + texts_.size();
  return s;
}

void SdlRenderer::drawTexture(const Texture& texture, const Affine& world, const Rect& rect, const Rect& part,
                              Color tint, double opacity) {
  // Without a copy from the table the picture is left out of this frame.
  if (SDL_Texture* copy = textures_.find(texture)) addQuad(copy, world, rect, part, tint, opacity);
}

void SdlRenderer::fillRect(const Affine& world, const Rect& rect, Color colour, double opacity) {
  if (white_) addQuad(white_, world, rect, {{0, 0}, {1, 1}}, colour, opacity);
}

void SdlRenderer::drawText(const TextStyle& style, std::string_view text, const Affine& world, const Rect& box,
                           Color colour, double opacity) {
  // Rasterised at the target's own resolution, so text stays sharp when stretched.
  const TextCache::Raster raster{style.fontPath, std::max(1, int(std::lround(style.size * pixelsPerPoint_))),
                                 int(std::lround(style.wrapWidth * pixelsPerPoint_))};
  const TextCache::Rendered* rendered = texts_.find(raster, text);
  if (!rendered) return;
  // Back from pixels to points: at 1.5 pixels per point, a text 300 pixels wide measures 200
  // points.
  const Size full{rendered->width / pixelsPerPoint_, rendered->height / pixelsPerPoint_};
  const Size shown{std::min(full.width, box.size.width), std::min(full.height, box.size.height)};
  if (shown.width <= 0 || shown.height <= 0) return;
  // Text too large for its box is cut, not shrunk. It hangs from the box's top left corner, and a
  // 200 point text in a 150 point box shows the left 0.75 of its texture.
  addQuad(rendered->texture, world, {{box.minX(), box.maxY() - shown.height}, shown},
          {{0, 0}, {shown.width / full.width, shown.height / full.height}}, colour, opacity);
}

void SdlRenderer::addQuad(SDL_Texture* texture, const Affine& world, const Rect& rect, const Rect& part,
                          Color colour, double opacity) {
  const double alpha = std::clamp(colour.a * opacity, 0.0, 255.0);
  // Such an alpha would round to 0, so the quad is skipped before it can break up a batch.
  if (alpha < 0.5) return;
  // setBlendMode only notes the mode; the batch is split here, so a mode that is set and undone
  // between two quads costs nothing.
  if (texture != batchTexture_ || blend_ != batchBlend_) {
    flush();
    batchTexture_ = texture;
    batchBlend_ = blend_;
  }
  // Corners are transformed here and not by SDL, which lets quads with different world matrices
  // share a batch.
  const Affine toPixels = designToPixels_ * world;
  const SDL_Color c{colour.r, colour.g, colour.b, std::uint8_t(std::lround(alpha))};
  // Node space has y up, so the rectangle's top edge (maxY) takes the picture's top row (part.minY).
  const Vec2 corners[4] = {{rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()},
                           {rect.maxX(), rect.minY()}, {rect.minX(), rect.minY()}};
  const Vec2 texels[4] = {{part.minX(), part.minY()}, {part.maxX(), part.minY()},
                          {part.maxX(), part.maxY()}, {part.minX(), part.maxY()}};
  const int first = int(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back({toPoint(toPixels.apply(corners[i])), c, toPoint(texels[i])});
  }
  // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a batch starts
  // at vertex 4 and adds 4, 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
  ++stats_.quads;
}

void SdlRenderer::flush() {
  // The very first quad gets here with nothing gathered and batchTexture_ still null, so this
  // return must come before the texture is used.
  if (indices_.empty()) return;
  SDL_SetTextureBlendMode(batchTexture_, toSdl(batchBlend_));
  SDL_RenderGeometry(target_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indices_.size()));
  ++stats_.batches;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::sdl
