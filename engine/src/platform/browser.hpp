#pragma once

#include <string>

namespace engine::platform {

// Opens an http or https address in the player's browser (a new tab where the
// game itself runs in one). False, with the reason logged, when it could not.
bool openInBrowser(const std::string& url);

}  // namespace engine::platform
