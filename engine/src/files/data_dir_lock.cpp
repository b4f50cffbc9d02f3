/*
 * Claims a directory through an exclusive flock on its instance.lock file, held for as long as the
 * descriptor in fd_ stays open.
 */
#include "engine/files/data_dir_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

DataDirLock::Outcome DataDirLock::acquire(const std::string& dir) {
  release();
  const std::string path = dir + "/instance.lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Outcome::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Read before close(), which may overwrite errno.
    const bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return taken ? Outcome::HeldElsewhere : Outcome::Unavailable;
  }
  fd_ = fd;
  return Outcome::Held;
}

void DataDirLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
