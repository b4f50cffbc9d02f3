#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.hpp"
#include "engine/render/image.hpp"

namespace engine {

// A picture of a file. Sprites hold their texture; the renderer uploads it to
// the GPU on first use, keeps that copy for as long as the texture lives, and
// then lets the texture drop its decoded pixels: nothing else reads them. The
// size stays; a later image() (a second renderer, say) decodes the file again.
class Texture : public Ref {
 public:
  Texture(std::string path, Image image)
      : path_(std::move(path)), width_(image.width), height_(image.height), image_(std::move(image)) {}
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  // The pixels; empty when they were released and the file no longer decodes.
  const Image& image() const;
  void releasePixels() const;
  bool hasPixels() const { return !image_.rgba.empty(); }

 private:
  std::string path_;
  int width_;
  int height_;
  mutable Image image_;  // a copy of what the file holds, kept until released
};

// One texture per file. Emptying the cache drops only the cache's references:
// textures that nodes still use stay alive with them.
//
// The pictures of a scene are decoded side by side: prefetch() hands their
// files to a small pool of decoding threads, started on first use, and
// addImage() takes a picture from there once it is decoded (waiting if it is
// not yet), with the same result, textures and log lines as a decode of its own.
class TextureCache {
 public:
  static TextureCache& instance();

  // Resolves name through FileUtils. A picture that cannot be loaded gives one
  // log line (per name) and null.
  Ptr<Texture> addImage(std::string_view name);
  // Starts decoding the pictures of these names that are neither cached nor
  // under way; names that lead to no file are left to addImage.
  void prefetch(const std::vector<std::string>& names);
  // Also forgets the pictures being decoded for prefetch.
  void removeAllTextures();
  std::size_t size() const { return textures_.size(); }
  // The files of the cached pictures, for tools and benchmarks.
  std::vector<std::string> paths() const;

 private:
  struct Decoded {
    std::optional<Image> image;
    std::string error;
  };
  struct Decoding {
    std::string path;
    std::future<Decoded> result;
  };
  // Safe on any thread.
  static Decoded decode(const std::string& path);

  std::map<std::string, Ptr<Texture>, std::less<>> textures_;
  std::map<std::string, Decoding, std::less<>> decoding_;
  std::map<std::string, bool, std::less<>> reportedFailures_;
};

}  // namespace engine
