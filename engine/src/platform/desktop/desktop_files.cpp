#include "platform/storage_sync.hpp"

namespace engine::platform {

// The writable path is a folder on the desktop's own disk.
void writableFilesChanged() {}

}  // namespace engine::platform
