/*
 * Reads picture files into tightly packed RGBA bytes and writes such pictures out as PNG, through
 * SDL surfaces that live only for the call. A failure comes back as an empty optional or false,
 * with the reason in error when the caller passed one.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <utility>

#include "engine/render/image.hpp"

namespace engine {

std::optional<Image> loadImage(const std::string& path, std::string* error) {
  if (std::string problem = pictureProblem(path); !problem.empty()) {
    if (error) *error = std::move(problem);
    return std::nullopt;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
  const auto pitch = static_cast<std::size_t>(rgba->pitch);
  // Copied row by row because a surface may pad its rows: pitch can be larger than width * 4,
  // while the image has no gaps.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.pixel(0, y), rows + static_cast<std::size_t>(y) * pitch, static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

bool savePng(const Image& image, const std::string& path, std::string* error) {
  // The surface borrows the image's bytes; saving only reads them, and freeing the surface leaves
  // them in place.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok && error) *error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
