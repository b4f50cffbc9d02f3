#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

#include "engine/files/file_utils.hpp"

namespace engine {

// The page's file system lives in this page's memory: nothing else names a
// file between the look and the rename.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
  struct stat taken;
  if (::lstat(to.c_str(), &taken) == 0) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace engine
