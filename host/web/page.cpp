/*
 * Carries the host's calls from C++ to JavaScript: the exported functions hand C strings to EM_JS
 * bodies, which call the page's Module or click a temporary download link.
 */
#include "web/page.hpp"

#include <emscripten.h>

namespace host::page {
namespace {

EM_JS(void, pageStarted, (), { Module.glimmoraStarted(); });
EM_JS(void, pageEnded, (int status), { Module.glimmoraEnded(status); });
// The blob holds its own copy of the file, and its address lives 60 s so the click can use it.
EM_JS(void, download, (const char* path, const char* name), {
  const bytes = FS.readFile(UTF8ToString(path));
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
});

}  // namespace

void started() { pageStarted(); }
void ended(int status) { pageEnded(status); }
void offerDownload(const std::string& path, const std::string& name) { download(path.c_str(), name.c_str()); }

}  // namespace host::page
