#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/texture.hpp"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

Ptr<Texture> TextureCache::addImage(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const std::string path = FileUtils::instance().fullPathFor(name);
  std::string error = "file not found";
  std::optional<Image> image = path.empty() ? std::nullopt : loadImage(path, &error);
  if (!image) {
    if (reportedFailures_.emplace(std::string(name), true).second) {
      logError("texture", "cannot load picture " + std::string(name) + ": " + error);
    }
    return nullptr;
  }
  auto texture = make<Texture>(path, std::move(*image));
  textures_.emplace(std::string(name), texture);
  return texture;
}

void TextureCache::removeAllTextures() { textures_.clear(); }

std::vector<std::string> TextureCache::paths() const {
  std::vector<std::string> files;
  for (const auto& [name, texture] : textures_) files.push_back(texture->path());
  return files;
}

}  // namespace engine
