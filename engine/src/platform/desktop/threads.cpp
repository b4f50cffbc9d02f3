/*
 * Tells callers that the desktop build can use threads.
 */
#include "platform/threading.hpp"

namespace engine::platform {

bool hasThreads() { return true; }

}  // namespace engine::platform
