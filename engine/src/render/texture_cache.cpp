/*
 * Turns picture names into shared textures, with creation kept apart from decoding.
 * TextureCache::addImage finds a name's file and its size, while a worker thread may already be
 * decoding it; the texture takes the future, and Texture::image() collects the result or decodes
 * on the spot. Calling prefetch or decodeAhead beforehand shortens that wait. textures_ owns what
 * it lists whereas alive_ only observes, so a texture dropped by removeAllTextures but still in
 * use elsewhere is found again. decodeFile works by path and keeps its own map, files_.
 */
#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/base/log.hpp"
#include "engine/base/worker_pool.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/render_costs.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

// A few threads beside the main one, which decoding keeps busy while a scene is built.
unsigned decodingThreads() { return std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1; }

// An unknown core count comes as 0 and clamps to 2, giving one thread; 8 cores clamp to 5, giving
// four.
WorkerPool& decoders() {
  static WorkerPool pool(decodingThreads());
  return pool;
}

// Safe on any thread.
DecodedPicture decode(const std::string& path) {
  DecodedPicture decoded;
  decoded.image = loadImage(path, &decoded.error);
  return decoded;
}

// Decodes path on the decoding threads.
std::future<DecodedPicture> startDecoding(const std::string& path) {
  return decoders().submit([path] { return decode(path); });
}

void reportUndecodable(const std::string& file, const std::string& why) {
  logError("texture", "cannot load picture " + file + ": " + why);
}

}  // namespace

const Image& Texture::image() const {
  if (hasPixels() || failed_ || width_ <= 0 || height_ <= 0) return image_;
  const CostTimer timer(renderCosts().decodeSeconds);
  // get() waits for a decode still running and leaves the future invalid, so a later decode reads
  // path_ directly.
  DecodedPicture decoded = decoding_.valid() ? decoding_.get() : decode(path_);
  // Width and height were fixed before this decode, so a file since replaced by one of another
  // size counts as a failure.
  if (decoded.image && (decoded.image->width != width_ || decoded.image->height != height_)) {
    decoded = {std::nullopt, "the picture changed on disk"};
  }
  if (decoded.image) {
    image_ = std::move(*decoded.image);
  } else {
    // Failure is final: later calls return image_ as it is, without another try or log line.
    failed_ = true;
    reportUndecodable(path_, decoded.error);
  }
  return image_;
}

bool Texture::pixelsReady() const {
  // A failure counts as ready too, so a caller polling this is not left waiting; with no pixels
  // and no decode started it is false.
  return hasPixels() || failed_ ||
         (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void Texture::decodeAhead() const {
  if (hasPixels() || failed_ || decoding_.valid() || width_ <= 0 || height_ <= 0) return;
  decoding_ = startDecoding(path_);
}

void Texture::releasePixels() const { image_.rgba = {}; }

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
  if (decoding_ == Decoding::WhenRead) return;
  for (const std::string& name : names) {
    if (textures_.contains(name) || prefetched_.contains(name) || alive_.contains(name)) continue;
    std::string path = FileUtils::instance().fullPathFor(name);
    if (path.empty()) continue;
    std::future<DecodedPicture> result = startDecoding(path);
    prefetched_.emplace(name, Prefetched{std::move(path), std::move(result)});
  }
}

Ptr<Texture> TextureCache::addImage(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const std::string path = FileUtils::instance().fullPathFor(name);
  if (auto it = alive_.find(name); it != alive_.end()) {
    // Still drawn by a scene that is on its way out, say.
    if (Ptr<Texture> texture = it->second.lock(); texture && texture->path() == path) {
      textures_.emplace(std::string(name), texture);
      return texture;
    }
  }
  std::future<DecodedPicture> decoding;
  if (auto it = prefetched_.find(name); it != prefetched_.end()) {
    // The search paths may have changed since; then the picture is another file.
    if (it->second.path == path) decoding = std::move(it->second.result);
    prefetched_.erase(it);
  }
  PictureSize size;
  const std::string problem = path.empty() ? "file not found" : pictureProblem(path, &size);
  if (!problem.empty()) {
    // emplace succeeds only for a name not yet reported, so repeated requests for a missing
    // picture log once.
    if (reportedFailures_.emplace(name).second) reportUndecodable(std::string(name), problem);
    return nullptr;
  }
  if (!decoding.valid() && decoding_ == Decoding::Ahead) decoding = startDecoding(path);
  auto texture = make<Texture>(path, int(size.width), int(size.height), std::move(decoding));
  textures_.emplace(std::string(name), texture);
  // alive_ may still hold an expired texture or one from another path under this name, which
  // emplace would leave in place.
  alive_.insert_or_assign(std::string(name), Weak<Texture>(texture));
  return texture;
}

Ptr<Texture> TextureCache::decodeFile(const std::string& path, std::string* error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  const auto time = ec ? std::filesystem::file_time_type() : std::filesystem::last_write_time(path, ec);
  // The tick count's type differs between standard libraries (an __int128 in some).
  const auto ticks = static_cast<long long>(time.time_since_epoch().count());
  // Size and write time stand for the content, as in 2048@500; a stamp left empty by an error is
  // neither matched nor stored.
  const std::string stamp = ec ? std::string() : std::to_string(size) + "@" + std::to_string(ticks);
  if (auto it = files_.find(path); it != files_.end() && !stamp.empty() && it->second.stamp == stamp) {
    if (Ptr<Texture> texture = it->second.texture.lock()) return texture;
  }
  std::optional<Image> image;
  {
    const CostTimer timer(renderCosts().decodeSeconds);
    image = loadImage(path, error);
  }
  if (!image) return nullptr;
  auto texture = make<Texture>(path, std::move(*image));
  std::erase_if(files_, [](const auto& entry) { return !entry.second.texture; });
  if (!stamp.empty()) {
    // With Decoding::Ahead the entry also owns the texture, which then outlives its users;
    // otherwise it can be reused only while someone else holds it.
    files_.insert_or_assign(path, FileTexture{stamp, Weak<Texture>(texture),
                                              decoding_ == Decoding::Ahead ? texture : Ptr<Texture>()});
  }
  return texture;
}

void TextureCache::keep(std::string_view name) { kept_.emplace(name); }

void TextureCache::removeAllTextures() {
  // A kept name that leads to another file now (other search paths) is let go.
  std::erase_if(textures_, [this](const auto& entry) {
    return !kept_.contains(entry.first) || FileUtils::instance().fullPathFor(entry.first) != entry.second->path();
  });
  // This comes after the erase above, which may have released the last owner of some textures.
  std::erase_if(alive_, [](const auto& entry) { return !entry.second; });
  prefetched_.clear();
}

std::vector<std::string> TextureCache::paths() const {
  std::vector<std::string> files;
  for (const auto& [name, texture] : textures_) files.push_back(texture->path());
  return files;
}

// A false from visit ends the whole walk, files_ included. visit must not call removeAllTextures,
// which erases from the map being walked.
void TextureCache::forEachTexture(const std::function<bool(const Texture&)>& visit) const {
  for (const auto& [name, texture] : textures_) {
    if (!visit(*texture)) return;
  }
  for (const auto& [path, file] : files_) {
    if (const Ptr<Texture> texture = file.texture.lock(); texture && !visit(*texture)) return;
  }
}

}  // namespace engine
