#pragma once

namespace engine::web {

// Whether web content reaches a person at a desktop: web views read their pages
// for the window's renderer, and open-URL hands http and https addresses to the
// desktop's browser. Off until the window host turns it on; headless runs leave
// it off, and then web views and open-URL only trace.
void setDesktop(bool on);
bool isDesktop();

}  // namespace engine::web
