#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"

namespace engine::platform {

// Size in pixels of UTF-8 text as SDL_ttf renders it with a font file at a
// point size: lines split at '\n', the widest line by (lines - 1) line skips
// plus the font height. Nullopt when the font cannot be opened. Opened fonts are
// kept for the life of the process.
std::optional<Size> measureText(const std::string& fontFile, int pointSize, std::string_view text);

}  // namespace engine::platform
