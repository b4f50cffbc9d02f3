/*
 * Clears SDL's thread-local storage, for the calling thread only.
 */
#include <SDL.h>

#include "platform/thread_state.hpp"

namespace engine::platform {

void releaseThreadState() { SDL_TLSCleanup(); }

}  // namespace engine::platform
