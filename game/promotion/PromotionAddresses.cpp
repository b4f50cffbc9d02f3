/*
 * Works out the addresses of the promotion feeds and the privacy page, and decides which picture
 * addresses a feed may hand on for fetching. The first two come from the launch options, with file
 * URLs into the asset folder as the fallback. A picture name is first made a full URL, then its
 * scheme is held against the feed's; for a file feed, both sides are also decoded to resolved
 * paths and compared. No state is kept between calls, and a refused picture is an empty string.
 */
#include "game/promotion/PromotionAddresses.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>

#include "engine/app/launch_options.hpp"
#include "engine/files/file_utils.hpp"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kDemoFolder = "promo-demo/";

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The URL's scheme in lower case ("" when it has none).
std::string schemeOf(std::string_view url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
  const std::string_view scheme = url.substr(0, colon);
  const bool valid = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
  return valid ? lower(scheme) : std::string();
}

bool isHttp(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

// A path as a file URL, with every byte but unreserved ones and '/' escaped.
std::string fileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url(kFileScheme);
  // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 127 too. A space (0x20) gives
  // "%20"; a two-byte UTF-8 letter gives two escapes.
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

// The local path of a "file:///..." URL with its escapes decoded; none for
// another host, a bad escape or an escaped NUL.
std::optional<fs::path> filePath(std::string_view url) {
  if (lower(url.substr(0, kFileScheme.size())) != kFileScheme) return std::nullopt;
  url.remove_prefix(kFileScheme.size());
  if (!url.starts_with('/')) return std::nullopt;
  std::string path;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] != '%') {
      path += url[i];
      continue;
    }
    unsigned value = 0;
    const char* digits = url.data() + i + 1;
    // The length test comes first, so that from_chars never reads past the end. Its end pointer
    // must have moved two digits: "%2G" stops after one and is refused.
    if (i + 2 >= url.size() || std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2 || value == 0) {
      return std::nullopt;
    }
    path += static_cast<char>(value);
    i += 2;
  }
  // Resolving comes after decoding, so "%2e%2e" counts as ".." when the folder check sees the
  // path.
  return fs::weakly_canonical(path);
}

// Whether path lies inside folder (both resolved).
bool isBelow(const fs::path& path, const fs::path& folder) {
  const auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  // A folder path ending in a slash has an empty last component, which is let through. Whole
  // components are compared: "/a/promo/" holds "/a/promo/x.png" but not "/a/promo2/x.png".
  return f == folder.end() || (f->empty() && std::next(f) == folder.end());
}

std::string withSlash(std::string url) {
  if (!url.empty() && url.back() != '/') url += '/';
  return url;
}

std::string demoUrl(std::string_view name) {
  return fileUrl((fs::path(engine::FileUtils::instance().assetRoot()) / kDemoFolder / name).lexically_normal().string());
}

}  // namespace

std::string promotionServerUrl() {
  const std::string& given = engine::launchOptions().promoUrl;
  return withSlash(given.empty() ? demoUrl("") : given);
}

std::string privacyPageUrl() {
  const std::string& given = engine::launchOptions().privacyUrl;
  return given.empty() ? demoUrl("privacy-mobile.html") : given;
}

std::string pictureUrl(std::string_view feedUrl, std::string_view picture) {
  constexpr std::string_view kSpace = " \t\r\n";
  // For a name of white space only, find_first_not_of gives npos; the min turns that into the
  // whole length, since remove_prefix must not exceed it.
  picture.remove_prefix(std::min(picture.find_first_not_of(kSpace), picture.size()));
  picture = picture.substr(0, picture.find_last_not_of(kSpace) + 1);
  const std::string_view folder = feedUrl.substr(0, feedUrl.rfind('/') + 1);
  const std::string url = schemeOf(picture).empty() ? std::string(folder) + std::string(picture) : std::string(picture);
  const std::string feedScheme = schemeOf(feedUrl);
  const std::string scheme = schemeOf(url);
  if (isHttp(feedScheme)) return isHttp(scheme) ? url : std::string();
  if (feedScheme != "file" || scheme != "file") return {};
  const std::optional<fs::path> feedFolder = filePath(folder);
  const std::optional<fs::path> path = filePath(url);
  // The URL is returned as it was written, still escaped; the resolved paths serve only for the
  // check.
  return feedFolder && path && isBelow(*path, *feedFolder) ? url : std::string();
}

}  // namespace game
