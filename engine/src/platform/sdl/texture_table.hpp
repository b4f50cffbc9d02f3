#pragma once

#include <SDL.h>

#include <cstddef>
#include <unordered_map>

#include "engine/base/ref.hpp"
#include "engine/render/texture.hpp"

namespace engine::sdl {

// The renderer's own copies of engine textures, one per Texture, made on first
// use. A copy outlives its Texture only until the next releaseDead().
class TextureTable {
 public:
  explicit TextureTable(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureTable();
  TextureTable(const TextureTable&) = delete;
  TextureTable& operator=(const TextureTable&) = delete;

  // Null when SDL cannot hold the picture (logged once per texture).
  SDL_Texture* find(const Texture& texture);
  // Copies the cached pictures that are decoded and have no copy yet, for
  // about budgetSeconds (at least one picture when it is positive), so that a
  // scene being faded to has its copies before it is first drawn.
  void uploadAhead(double budgetSeconds);
  // Starts decoding texture's pixels if there is no copy of it yet.
  void decodeAhead(const Texture& texture) const;
  void releaseDead();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Weak<const Texture> owner;  // reads null once the texture is gone, even if its address is reused
    SDL_Texture* copy;
  };

  SDL_Texture* upload(const Texture& texture);

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine::sdl
