/*
 * Maps each texture's address to the SDL copy of its pixels. A lookup uploads on a miss,
 * uploadAhead() fills the table early through that same lookup, and releaseDead() destroys copies
 * whose texture is gone. Because addresses are reused, an entry counts only while its weak owner
 * is the texture asked for.
 */
#include "platform/sdl/texture_table.hpp"

#include <chrono>

#include "engine/base/log.hpp"
#include "engine/render/render_costs.hpp"

namespace engine::sdl {

// The SDL_Renderer must still exist here, since destroying it frees its textures too.
TextureTable::~TextureTable() {
  for (auto& [key, entry] : entries_) {
    if (entry.copy) SDL_DestroyTexture(entry.copy);
  }
}

SDL_Texture* TextureTable::find(const Texture& texture) {
  auto it = entries_.find(&texture);
  if (it != entries_.end() && it->second.owner.get() == &texture) return it->second.copy;
  // Left by a dead texture at the same address; emplace would not replace it.
  if (it != entries_.end()) {
    if (it->second.copy) SDL_DestroyTexture(it->second.copy);
    entries_.erase(it);
  }
  SDL_Texture* copy = upload(texture);
  // A null copy is stored too, so a failed upload is not repeated on every draw.
  entries_.emplace(&texture, Entry{Weak<const Texture>(&texture), copy});
  return copy;
}

void TextureTable::uploadAhead(double budgetSeconds) {
  if (budgetSeconds <= 0) return;
  const auto start = std::chrono::steady_clock::now();
  TextureCache::instance().forEachTexture([&](const Texture& texture) {
    const auto it = entries_.find(&texture);
    if ((it != entries_.end() && it->second.owner.get() == &texture) || !texture.pixelsReady()) return true;
    find(texture);
    // Checked only after an upload: with a 4 ms budget and 3 ms uploads, the second is the last.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < budgetSeconds;
  });
}

void TextureTable::decodeAhead(const Texture& texture) const {
  const auto it = entries_.find(&texture);
  if (it == entries_.end() || it->second.owner.get() != &texture) texture.decodeAhead();
}

void TextureTable::releaseDead() {
  std::erase_if(entries_, [](auto& item) {
    if (item.second.owner) return false;
    if (item.second.copy) SDL_DestroyTexture(item.second.copy);
    return true;
  });
}

SDL_Texture* TextureTable::upload(const Texture& texture) {
  const Image& image = texture.image();
  if (image.width <= 0 || image.height <= 0) return nullptr;
  const CostTimer timer(renderCosts().uploadSeconds);
  SDL_Texture* copy =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  // Rows are packed RGBA, so 256 pixels make a pitch of 1024 bytes.
  if (copy && SDL_UpdateTexture(copy, nullptr, image.rgba.data(), image.width * 4) == 0) {
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    texture.releasePixels();  // the renderer's copy is the one drawn from now on
    return copy;
  }
  logError("render", "cannot upload " + texture.path() + ": " + SDL_GetError());
  if (copy) SDL_DestroyTexture(copy);
  return nullptr;
}

}  // namespace engine::sdl
