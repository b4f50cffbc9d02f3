#include "platform/threading.hpp"

namespace engine::platform {

// Built without shared memory: threads would need every library rebuilt for
// them and a page served with cross-origin isolation.
bool hasThreads() { return false; }

}  // namespace engine::platform
