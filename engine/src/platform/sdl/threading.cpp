/*
 * Runs SDL's thread-local cleanup on whichever thread calls it.
 */
#include <SDL.h>

#include "platform/threading.hpp"

namespace engine::platform {

void releaseThreadState() { SDL_TLSCleanup(); }

}  // namespace engine::platform
