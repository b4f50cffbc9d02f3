#include <algorithm>
#include <thread>

#include "engine/base/log.hpp"
#include "engine/base/worker_pool.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/render_costs.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

// A few threads beside the main one, which decoding keeps busy while a scene is built.
unsigned decodingThreads() {
  return std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
}

WorkerPool& decoders() {
  static WorkerPool pool(decodingThreads());
  return pool;
}

}  // namespace

TextureCache::Decoded TextureCache::decode(const std::string& path) {
  Decoded decoded;
  decoded.image = loadImage(path, &decoded.error);
  return decoded;
}

const Image& Texture::image() const {
  if (!hasPixels() && width_ > 0 && height_ > 0) {
    const CostTimer timer(renderCosts().decodeSeconds);
    std::optional<Image> again = loadImage(path_);
    if (again && again->width == width_ && again->height == height_) image_ = std::move(*again);
  }
  return image_;
}

void Texture::releasePixels() const { image_.rgba = {}; }

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (textures_.contains(name) || decoding_.contains(name)) continue;
    std::string path = FileUtils::instance().fullPathFor(name);
    if (path.empty()) continue;
    auto result = decoders().submit([path] { return decode(path); });
    decoding_.emplace(name, Decoding{std::move(path), std::move(result)});
  }
}

Ptr<Texture> TextureCache::addImage(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const std::string path = FileUtils::instance().fullPathFor(name);
  const CostTimer timer(renderCosts().decodeSeconds);
  std::optional<Decoded> prefetched;
  if (auto it = decoding_.find(name); it != decoding_.end()) {
    Decoding started = std::move(it->second);
    decoding_.erase(it);
    // The search paths may have changed since; then the picture is another file.
    if (started.path == path) prefetched = started.result.get();
  }
  Decoded decoded = prefetched ? std::move(*prefetched) : path.empty() ? Decoded{std::nullopt, "file not found"} : decode(path);
  if (!decoded.image) {
    if (reportedFailures_.emplace(std::string(name), true).second) {
      logError("texture", "cannot load picture " + std::string(name) + ": " + decoded.error);
    }
    return nullptr;
  }
  auto texture = make<Texture>(path, std::move(*decoded.image));
  textures_.emplace(std::string(name), texture);
  return texture;
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  decoding_.clear();
}

std::vector<std::string> TextureCache::paths() const {
  std::vector<std::string> files;
  for (const auto& [name, texture] : textures_) files.push_back(texture->path());
  return files;
}

}  // namespace engine
