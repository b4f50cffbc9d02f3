#include <emscripten.h>

#include "platform/browser.hpp"

namespace engine::platform {
namespace {

// Without an opener the new page cannot reach back into the game's.
EM_JS(void, openTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

}  // namespace

bool openInBrowser(const std::string& url) {
  openTab(url.c_str());
  return true;
}

}  // namespace engine::platform
