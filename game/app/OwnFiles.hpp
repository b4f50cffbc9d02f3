#pragma once

#include <string>
#include <vector>

namespace game {

// The files that the game itself keeps in the writable directory (the
// promotion pictures and the photo), which nothing else may write there.
std::vector<std::string> ownDataFiles();

}  // namespace game
