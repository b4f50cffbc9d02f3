#pragma once

#include <string>

namespace engine::platform {

// Why no window can be shown here (no display to reach), or empty when one can.
std::string missingDisplay();

}  // namespace engine::platform
