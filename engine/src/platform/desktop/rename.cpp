/*
 * Renames through Linux's renameat2, failing with EEXIST if the target exists; returns 0 or errno.
 */
#include <fcntl.h>
#include <stdio.h>

#include <cerrno>

#include "engine/files/file_utils.hpp"

namespace engine {

int renameWithoutReplacing(const std::string& from, const std::string& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

}  // namespace engine
