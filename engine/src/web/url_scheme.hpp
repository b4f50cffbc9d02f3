#pragma once

#include <string_view>

namespace engine::web {

// True for an http or https address (the scheme in any case).
bool isHttpUrl(std::string_view url);

}  // namespace engine::web
