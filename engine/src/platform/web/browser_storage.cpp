#include <emscripten.h>

#include "platform/storage_sync.hpp"

namespace engine::platform {
namespace {

// The writable path is an IDBFS mount that the page filled from IndexedDB
// before the game started. Writing it back is asynchronous: a change made
// during a write-back is carried by one more write-back after it. A write-back
// fails when a file it listed goes meanwhile (a download's temporary file
// renamed); it is tried again half a second later, and only a second failure
// is an error. The page's Module.glimmoraKept counts finished write-backs, for
// tests that reload.
EM_JS(void, keepFiles, (), {
  if (Module.glimmoraKeeping) {
    Module.glimmoraKeepAgain = true;
    return;
  }
  Module.glimmoraKeeping = true;
  let retried = false;
  const done = function(error) {
    if (error && !retried) {
      retried = true;
      setTimeout(function() { FS.syncfs(false, done); }, 500);
      return;
    }
    if (error) console.error("glimmora: cannot keep the files in the browser's storage: " + error);
    retried = false;
    if (Module.glimmoraKeepAgain) {
      Module.glimmoraKeepAgain = false;
      FS.syncfs(false, done);
      return;
    }
    Module.glimmoraKeeping = false;
    Module.glimmoraKept = (Module.glimmoraKept || 0) + 1;
  };
  FS.syncfs(false, done);
});

}  // namespace

void writableFilesChanged() { keepFiles(); }

}  // namespace engine::platform
