#include <SDL.h>
#include <SDL_image.h>

#include "platform/threading.hpp"

namespace engine::platform {

void releaseThreadState() { SDL_TLSCleanup(); }

// Loading a picture starts its format's library when it is not yet, which
// two threads must not do at once.
void prepareImageDecoding() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

}  // namespace engine::platform
