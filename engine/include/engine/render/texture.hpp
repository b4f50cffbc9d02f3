#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.hpp"
#include "engine/render/image.hpp"

namespace engine {

// What decoding a picture file gave: its pixels, or why there are none.
struct DecodedPicture {
  std::optional<Image> image;
  std::string error;
};

// A picture of a file. Its size comes from the file's header; its pixels come
// later, from a decoding job under way or, without one, decoded when first
// read. Sprites hold their texture; the renderer uploads it on first use,
// keeps that copy for as long as the texture lives, and then lets the texture
// drop its pixels: nothing else reads them. A later image() (a second
// renderer, say) decodes the file again.
class Texture : public Ref {
 public:
  Texture(std::string path, Image image)
      : path_(std::move(path)), width_(image.width), height_(image.height), image_(std::move(image)) {}
  Texture(std::string path, int width, int height, std::future<DecodedPicture> decoding = {})
      : path_(std::move(path)), width_(width), height_(height), decoding_(std::move(decoding)) {}
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  // The pixels, waiting for their decoding or decoding them now if need be;
  // empty when the file does not decode after all (logged once).
  const Image& image() const;
  // Whether image() would return at once: the pixels are here or decoded.
  bool pixelsReady() const;
  // Hands the file to the decoding threads unless its pixels are here, under
  // way or known to be bad: for pictures that are about to be read together.
  void decodeAhead() const;
  void releasePixels() const;
  bool hasPixels() const { return !image_.rgba.empty(); }

 private:
  std::string path_;
  int width_;
  int height_;
  mutable std::future<DecodedPicture> decoding_;
  mutable Image image_;  // a copy of what the file holds, kept until released
  mutable bool failed_ = false;
};

// One texture per file. Emptying the cache drops only the cache's references:
// textures that nodes still use stay alive with them, and a name asked for
// again while its texture lives gets that texture back without a decode.
//
// In a window every frame is drawn, so a picture is decoded as soon as it is
// named: prefetch() and addImage() hand its file to a small pool of decoding
// threads and addImage() returns at once, its size read from the file's
// header. Headless, where only screenshots draw, pictures are decoded only
// when something reads their pixels.
class TextureCache {
 public:
  enum class Decoding { Ahead, WhenRead };

  static TextureCache& instance();

  void setDecoding(Decoding decoding) { decoding_ = decoding; }
  // Resolves name through FileUtils. A picture whose file cannot be found or
  // whose header is not that of a picture gives one log line (per name) and null.
  Ptr<Texture> addImage(std::string_view name);
  // Starts decoding the pictures of these names that are neither cached nor
  // under way; names that lead to no file are left to addImage.
  void prefetch(const std::vector<std::string>& names);
  // The picture of a file that may be replaced (a downloaded one), decoded
  // now; while the file keeps its size and time, the same path gives it back
  // without a decode: for as long as the texture lives, and in a window for
  // good (every scene entry may show a banner again, and each decode would
  // hold up that frame). Null, with why in error, when the file does not
  // decode.
  Ptr<Texture> decodeFile(const std::string& path, std::string* error);
  // The picture stays in the cache when it is emptied: for pictures that
  // every scene shows again, such as a loading screen.
  void keep(std::string_view name);
  // Drops every picture but the kept ones, and forgets the pictures being
  // decoded for prefetch.
  void removeAllTextures();
  std::size_t size() const { return textures_.size(); }
  // The files of the cached pictures, for tools and benchmarks.
  std::vector<std::string> paths() const;
  // Calls visit for each cached texture, and each live one of a file, until
  // it returns false.
  void forEachTexture(const std::function<bool(const Texture&)>& visit) const;

 private:
  struct Prefetched {
    std::string path;
    std::future<DecodedPicture> result;
  };

  Decoding decoding_ = Decoding::Ahead;
  std::map<std::string, Ptr<Texture>, std::less<>> textures_;
  std::map<std::string, Weak<Texture>, std::less<>> alive_;
  std::map<std::string, Prefetched, std::less<>> prefetched_;
  std::set<std::string, std::less<>> kept_;
  struct FileTexture {
    std::string stamp;  // the file's size and time when it was decoded
    Weak<Texture> texture;
    Ptr<Texture> held;  // in a window
  };
  std::map<std::string, FileTexture, std::less<>> files_;
  std::set<std::string, std::less<>> reportedFailures_;
};

}  // namespace engine
