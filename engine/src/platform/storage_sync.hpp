#pragma once

namespace engine::platform {

// Files under the writable path were written (the settings, a photo). Where
// that path lives in memory and is kept elsewhere (the browser's storage),
// the change is carried there soon after; elsewhere nothing is to do.
void writableFilesChanged();

}  // namespace engine::platform
