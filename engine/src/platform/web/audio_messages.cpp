#include "platform/audio_messages.hpp"

namespace engine::platform {

// The browser's audio writes nothing of its own.
void routeAudioMessagesToLog() {}

}  // namespace engine::platform
