#pragma once

#include <string_view>

namespace engine {

// Opens an address for the player and traces "url" {url}. Where a person
// watches (web::isDesktop()) an http or https address is handed to their
// browser: on the desktop through xdg-open, started directly with the address
// as its one argument (no shell), in the browser build as a new tab; any other
// scheme, such as a store link (market://...), is only logged. Headless runs
// only trace. True when a browser was started.
bool openURL(std::string_view url);

}  // namespace engine
