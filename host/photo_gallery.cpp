#include "photo_gallery.hpp"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: lines of NAME="VALUE"
// where VALUE is "$HOME/..." or an absolute path. Empty when the file has none,
// or names the home folder itself, which is how a desktop switches a folder off.
fs::path userPicturesDir(const fs::path& file, const std::string& home) {
  std::ifstream in(file);
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  fs::path found;
  for (std::string line; std::getline(in, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    const std::size_t open = start + kKey.size();
    const std::size_t close = line.find('"', open);
    if (close == std::string::npos) continue;
    std::string value = line.substr(open, close - open);
    if (value == "$HOME" || value.starts_with("$HOME/")) {
      if (home.empty()) continue;
      value = home + value.substr(5);
    }
    if (!value.starts_with('/')) continue;
    // The last assignment wins, as when a shell reads the file.
    found = fs::path(value).lexically_normal();
  }
  if (!home.empty() && (found / "").lexically_normal() == (fs::path(home) / "").lexically_normal()) return {};
  return found;
}

}  // namespace

fs::path picturesFolder() {
  const std::string home = variable("HOME");
  const std::string config = variable("XDG_CONFIG_HOME");
  const fs::path dirs = config.starts_with('/') ? fs::path(config) / "user-dirs.dirs"
                        : home.empty()          ? fs::path()
                                                : fs::path(home) / ".config" / "user-dirs.dirs";
  fs::path pictures = dirs.empty() ? fs::path() : userPicturesDir(dirs, home);
  if (pictures.empty() && variable("XDG_PICTURES_DIR").starts_with('/')) pictures = variable("XDG_PICTURES_DIR");
  if (pictures.empty() && !home.empty()) pictures = fs::path(home) / "Pictures";
  return pictures.empty() ? fs::path() : pictures / "Glimmora";
}

fs::path copyIntoGallery(const fs::path& photo, const fs::path& folder, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(photo, ec)) {
    error = "no photo at " + photo.string();
    return {};
  }
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    error = "cannot create " + folder.string();
    return {};
  }
  // copy_file refuses an existing target, so a name taken meanwhile is skipped, not replaced.
  for (int n = 1;; ++n) {
    const fs::path target = folder / ("glimmora-photo-" + std::to_string(n) + ".png");
    if (fs::copy_file(photo, target, fs::copy_options::none, ec)) return target;
    if (ec != std::errc::file_exists) {
      error = "cannot copy " + photo.string() + " to " + target.string() + ": " + ec.message();
      return {};
    }
  }
}

}  // namespace host
