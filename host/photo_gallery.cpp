#include "photo_gallery.hpp"

#include <cstdlib>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

fs::path picturesFolder() {
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  if (pictures && pictures[0]) return fs::path(pictures) / "Glimmora";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return fs::path(home) / "Pictures" / "Glimmora";
  return {};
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
