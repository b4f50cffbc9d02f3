/*
 * Registers the folders in list order, so "Armatures" is searched before "promotion".
 */
#include "game/app/SearchPaths.hpp"

#include "engine/files/file_utils.hpp"

namespace game {

void addAssetSearchPaths() {
  for (const char* path : {"Armatures", "misc", "scenes", "sounds", "promotion"}) {
    engine::FileUtils::instance().addSearchPath(path);
  }
}

}  // namespace game
