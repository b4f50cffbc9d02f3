#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.hpp"
#include "engine/render/image.hpp"

namespace engine {

// A decoded picture. Sprites hold their texture; the renderer uploads it to the
// GPU on first use and keeps that copy for as long as the texture lives.
class Texture : public Ref {
 public:
  Texture(std::string path, Image image) : path_(std::move(path)), image_(std::move(image)) {}
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  const std::string& path() const { return path_; }
  const Image& image() const { return image_; }

 private:
  std::string path_;
  Image image_;
};

// One texture per file. Emptying the cache drops only the cache's references:
// textures that nodes still use stay alive with them.
class TextureCache {
 public:
  static TextureCache& instance();

  // Resolves name through FileUtils. A picture that cannot be loaded gives one
  // log line (per name) and null.
  Ptr<Texture> addImage(std::string_view name);
  void removeAllTextures();
  std::size_t size() const { return textures_.size(); }
  // The files of the cached pictures, for tools and benchmarks.
  std::vector<std::string> paths() const;

 private:
  std::map<std::string, Ptr<Texture>, std::less<>> textures_;
  std::map<std::string, bool, std::less<>> reportedFailures_;
};

}  // namespace engine
