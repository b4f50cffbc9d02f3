/*
 * Builds a new list on each call: the promotion picture names, then the photo's.
 */
#include "game/app/OwnFiles.hpp"

#include "game/promotion/Promotion.hpp"
#include "game/scenes/Photo.hpp"

namespace game {

std::vector<std::string> ownDataFiles() {
  std::vector<std::string> files = Promotion::pictureFiles();
  files.push_back(kPhotoFile);
  return files;
}

}  // namespace game
