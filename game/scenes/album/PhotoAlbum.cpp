/*
 * Keeps the album as numbered files with no separate index: the folder is listed afresh on each
 * call, and the numbers in the file names give both the order of the photos and the name of the
 * next one.
 */
#include "game/scenes/album/PhotoAlbum.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"

namespace game::photoAlbum {

namespace {

constexpr std::string_view kPrefix = "photo-";
constexpr std::string_view kSuffix = ".png";

std::string folder() { return engine::FileUtils::instance().writablePath() + "album/"; }

// The N of "photo-N.png"; 0 for any other name.
int numberOf(std::string_view name) {
  // Prefix and suffix cannot overlap, so the length computed below is never negative; for
  // "photo-.png" it is 0, and the parse then fails.
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return 0;
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The parse must use up all the characters: "photo-12a.png" stops at the a and gives 0, as does
  // a number too large for int.
  return error == std::errc{} && end == digits.data() + digits.size() && number > 0 ? number : 0;
}

std::vector<int> numbersNewestFirst() {
  std::vector<int> numbers;
  for (const std::string& name : engine::FileUtils::instance().filesIn(folder())) {
    if (const int n = numberOf(name)) numbers.push_back(n);
  }
  // Sorting through reverse iterators leaves the highest number in front.
  std::sort(numbers.rbegin(), numbers.rend());
  return numbers;
}

std::string pathOf(int number) { return folder() + std::string(kPrefix) + std::to_string(number) + std::string(kSuffix); }

}  // namespace

std::vector<std::string> photos() {
  std::vector<std::string> paths;
  for (const int n : numbersNewestFirst()) paths.push_back(pathOf(n));
  return paths;
}

bool keep(const std::string& photo) {
  const std::vector<int> numbers = numbersNewestFirst();
  // Counts on from the highest number and leaves gaps unfilled: with 1, 2 and 5 present the new
  // photo is 6, so it sorts as the newest.
  const std::string target = pathOf(numbers.empty() ? 1 : numbers.front() + 1);
  std::string error;
  if (engine::FileUtils::instance().copyFile(photo, target, &error)) {
    engine::FileUtils::instance().writableFilesChanged();
    return true;
  }
  engine::logInfo("album", "photo not kept in the album: " + error);
  return false;
}

bool remove(const std::string& path) {
  const bool gone = engine::FileUtils::instance().removeFile(path);
  engine::FileUtils::instance().writableFilesChanged();
  return gone;
}

}  // namespace game::photoAlbum
