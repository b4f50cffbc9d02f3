#pragma once

#include <string_view>

namespace engine {

// Opens an address for the player and traces "url" {url}. On the desktop
// (web::isDesktop()) an http or https address is handed to the desktop's
// browser through xdg-open, started directly with the address as its one
// argument (no shell); any other scheme, such as a store link (market://...),
// is only logged. Headless runs only trace. True when a browser was started.
bool openURL(std::string_view url);

}  // namespace engine
