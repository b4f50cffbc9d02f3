#include "platform/display.hpp"

namespace engine::platform {

// The page's canvas is the display.
std::string missingDisplay() { return {}; }

}  // namespace engine::platform
