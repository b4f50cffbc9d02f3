#include <SDL.h>
#include <SDL_image.h>

#include <initializer_list>

#include "platform/threading.hpp"

namespace engine::platform {

void releaseThreadState() { SDL_TLSCleanup(); }

// Loading a picture starts its format's library when it is not yet, which
// two threads must not do at once. The pixel formats that decoding makes are
// kept for the process, so that threads share them instead of making and
// freeing them in turn.
void prepareImageDecoding() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) SDL_AllocFormat(format);
}

}  // namespace engine::platform
