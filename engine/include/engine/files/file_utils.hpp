#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds content by name. A relative name is looked for in the asset root, then in
// each search path (relative to the asset root) in the order they were added.
class FileUtils {
 public:
  static FileUtils& instance();

  void setAssetRoot(std::string dir);
  const std::string& assetRoot() const { return assetRoot_; }
  void addSearchPath(std::string dir);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  // Directory for files the game writes, with a trailing slash. Created on demand.
  void setWritablePath(std::string dir);
  const std::string& writablePath() const { return writablePath_; }
  // Files under the writable path were written outside the engine's own
  // stores (a photo): where that path is kept elsewhere (the browser's
  // storage), the change is carried there.
  void writableFilesChanged();

  // Full path of an existing file, or empty when it is nowhere to be found.
  // Absolute names are taken as they are.
  std::string fullPathFor(std::string_view name) const;
  bool exists(std::string_view name) const { return !fullPathFor(name).empty(); }
  // Whole contents of a named file; nullopt when it is missing or unreadable.
  std::optional<std::string> readFile(std::string_view name) const;

  // Files the game keeps in a directory of its own (a full path): the names of
  // the regular files directly in it, in ascending order; empty when dir is
  // missing or cannot be read.
  std::vector<std::string> filesIn(const std::string& dir) const;
  // Copies from into to through a temporary file beside it, so to is either
  // whole or as it was; to's directory is created. False, with the reason in
  // error, when it cannot.
  bool copyFile(const std::string& from, const std::string& to, std::string* error = nullptr) const;
  // Whether path is gone afterwards (a missing file counts as removed).
  bool removeFile(const std::string& path) const;

  // Forgets the asset root, search paths and writable path.
  void reset();

 private:
  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

// Renames from to to unless to exists, in one step where the platform has
// one (Linux's RENAME_NOREPLACE); in the browser, whose file system only this
// page writes, a look first. 0 on success, else the errno value: EEXIST when
// to was taken.
int renameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace engine
