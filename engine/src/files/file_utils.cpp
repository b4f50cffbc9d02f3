/*
 * Resolves asset names to files on disk and wraps the directory work around them. readFile() goes
 * through fullPathFor(), which depends on the asset root and search paths, so set those before
 * looking up relative names. A failed lookup or read comes back empty rather than as an exception.
 */
#include "engine/files/file_utils.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/storage_sync.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {
bool isFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}
}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

void FileUtils::setAssetRoot(std::string dir) { assetRoot_ = std::move(dir); }
void FileUtils::addSearchPath(std::string dir) { searchPaths_.push_back(std::move(dir)); }

void FileUtils::writableFilesChanged() { platform::writableFilesChanged(); }

void FileUtils::setWritablePath(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::error_code ec;
  fs::create_directories(dir, ec);
  writablePath_ = std::move(dir);
}

// An absolute name is checked as it stands. A relative one is tried under the root, then under the
// search paths in the order added: with root "res" and search path "hd", "a.png" is tried as
// res/a.png, then res/hd/a.png.
std::string FileUtils::fullPathFor(std::string_view name) const {
  if (name.empty()) return {};
  const fs::path asked{std::string(name)};
  if (asked.is_absolute()) return isFile(asked) ? asked.string() : std::string{};
  const fs::path root{assetRoot_};
  if (isFile(root / asked)) return (root / asked).string();
  for (const auto& dir : searchPaths_) {
    const fs::path candidate = root / dir / asked;
    if (isFile(candidate)) return candidate.string();
  }
  return {};
}

std::optional<std::string> FileUtils::readFile(std::string_view name) const {
  const std::string path = fullPathFor(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return contents.str();
}

std::vector<std::string> FileUtils::filesIn(const std::string& dir) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (isFile(it->path())) names.push_back(it->path().filename().string());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// Copies into a .part file and renames it over the target, so a copy that fails halfway leaves the
// old target alone. Steps run only while ec is clear, so error describes the first failure.
bool FileUtils::copyFile(const std::string& from, const std::string& to, std::string* error) const {
  const fs::path target{to};
  fs::path temporary = target;
  temporary += ".part";
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (!ec) fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temporary, target, ec);
  if (!ec) return true;
  std::error_code ignored;
  fs::remove(temporary, ignored);
  if (error) *error = ec.message();
  return false;
}

bool FileUtils::removeFile(const std::string& path) const {
  std::error_code ec;
  fs::remove(path, ec);
  // Removing a file that does not exist sets no error, so that counts as success too.
  return !ec && !fs::exists(path, ec);
}

void FileUtils::reset() {
  assetRoot_.clear();
  searchPaths_.clear();
  writablePath_.clear();
}

}  // namespace engine
