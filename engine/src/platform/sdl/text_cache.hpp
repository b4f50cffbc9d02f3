#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::sdl {

// Text rasterised in white (the renderer tints it), one texture per font, pixel
// size and string. Text not drawn during a frame is dropped at its end, so
// changing labels do not pile up.
class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // How text is rasterised, in pixels of the target.
  struct Raster {
    std::string fontPath;
    int pixelSize = 0;
    int wrapPixels = 0;  // 0: lines break only at '\n'
    bool operator<(const Raster& other) const {
      return std::tie(fontPath, pixelSize, wrapPixels) < std::tie(other.fontPath, other.pixelSize, other.wrapPixels);
    }
  };
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels
    int height = 0;
  };
  // Null for empty text and for text that cannot be rendered.
  const Rendered* find(const Raster& raster, std::string_view text);
  void endFrame();
  std::size_t size() const { return texts_.size(); }

 private:
  using FontKey = std::pair<std::string, int>;  // path, pixel size
  struct Entry {
    Rendered rendered;
    bool used = true;
  };

  TTF_Font* font(const FontKey& key);

  SDL_Renderer* renderer_;
  bool ttfReady_;
  std::map<FontKey, TTF_Font*> fonts_;  // null for a font that failed to open
  std::map<std::pair<Raster, std::string>, Entry> texts_;
};

}  // namespace engine::sdl
