#pragma once

#include <filesystem>
#include <string>

namespace host {

// The folder the desktop saves photos in: "Glimmora" inside the pictures folder
// that the desktop names in $XDG_CONFIG_HOME/user-dirs.dirs (else
// ~/.config/user-dirs.dirs), as `xdg-user-dir PICTURES` reads it; else inside
// $XDG_PICTURES_DIR; else inside ~/Pictures. Empty when no variable gives a place.
std::filesystem::path picturesFolder();

// Copies photo into folder (created if missing) under a name that no file there
// has yet, so nothing is ever overwritten. The copy is complete and on disk
// before it takes that name: a failure (a full disk) or a kill leaves nothing
// under it. Returns the new file's path, or empty with the reason in error.
std::filesystem::path copyIntoGallery(const std::filesystem::path& photo, const std::filesystem::path& folder,
                                      std::string& error);

}  // namespace host
