#include "photo_gallery.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/files/file_utils.hpp"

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

namespace {

// Closes fd on every way out.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes the whole of source into target (open for writing) and syncs it;
// empty, or why not.
std::string copyAndSync(const fs::path& source, int target) {
  FileDescriptor in{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) return failure("cannot read " + source.string());
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return failure("cannot read " + source.string());
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(target, buffer + done, std::size_t(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return failure("cannot write");
      done += put;
    }
  }
  return ::fsync(target) == 0 ? std::string() : failure("cannot write");
}

}  // namespace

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
  // The photo is written whole and synced under a hidden name first, and only
  // then given its own: a full disk or a kill leaves no partial photo behind.
  std::string partial = (folder / ".glimmora-photo-XXXXXX").string();
  FileDescriptor out{::mkostemp(partial.data(), O_CLOEXEC)};
  if (out.fd < 0) {
    error = failure("cannot write in " + folder.string());
    return {};
  }
  std::string problem = copyAndSync(photo, out.fd);
  if (problem.empty() && ::close(std::exchange(out.fd, -1)) != 0) problem = failure("cannot write");
  // A name taken meanwhile is skipped, not replaced: renaming refuses an existing target.
  for (int n = 1; problem.empty(); ++n) {
    const fs::path target = folder / ("glimmora-photo-" + std::to_string(n) + ".png");
    const int renamed = engine::renameWithoutReplacing(partial, target.string());
    if (renamed == 0) {
      FileDescriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
      if (dir.fd >= 0) ::fsync(dir.fd);
      return target;
    }
    if (renamed != EEXIST) {
      errno = renamed;
      problem = failure("cannot name it " + target.string());
    }
  }
  ::unlink(partial.c_str());
  error = "cannot copy " + photo.string() + " into " + folder.string() + ", " + problem;
  return {};
}

}  // namespace host
