/*
 * Rasterises strings through SDL_ttf into textures and keeps them from frame to frame. A lookup
 * marks its entry as used; endFrame() destroys the entries that no lookup touched since its last
 * call and clears the marks of the rest. Fonts stay open until the destructor, so a string that
 * comes back costs a new raster but no new file open.
 */
#include "platform/sdl/text_cache.hpp"

#include "engine/base/log.hpp"

namespace engine::sdl {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer), ttfReady_(TTF_Init() == 0) {
  if (!ttfReady_) logError("render", std::string("cannot start the font library: ") + TTF_GetError());
}

// The renderer must still exist here, since destroying an SDL renderer frees its textures too.
// Fonts are closed before TTF_Quit(), which shuts down the library they depend on.
TextCache::~TextCache() {
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.rendered.texture);
  for (auto& [key, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(const FontKey& key) {
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const auto& [path, pixelSize] = key;
  TTF_Font* opened = ttfReady_ ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
  if (!opened && ttfReady_) logError("render", "cannot open font " + path + ": " + TTF_GetError());
  // A null is stored as well, so a bad path is logged once instead of at every lookup.
  fonts_.emplace(key, opened);
  return opened;
}

const TextCache::Rendered* TextCache::find(const Raster& raster, std::string_view text) {
  if (text.empty()) return nullptr;
  auto key = std::make_pair(raster, std::string(text));
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.used = true;
    return &it->second.rendered;
  }
  TTF_Font* f = font({raster.fontPath, raster.pixelSize});
  if (!f) return nullptr;
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(f, key.second.c_str(), SDL_Color{255, 255, 255, 255}, raster.wrapPixels);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const Rendered rendered{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Map nodes do not move, so the pointer holds until endFrame() drops the entry. A new entry
  // starts as used and so outlives the frame that made it.
  return &texts_.emplace(std::move(key), Entry{rendered}).first->second.rendered;
}

void TextCache::endFrame() {
  std::erase_if(texts_, [](auto& item) {
    if (item.second.used) return false;
    SDL_DestroyTexture(item.second.rendered.texture);
    return true;
  });
  for (auto& [key, entry] : texts_) entry.used = false;
}

}  // namespace engine::sdl
