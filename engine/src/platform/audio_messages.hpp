#pragma once

namespace engine::platform {

// The sound library under SDL may write its complaints (ALSA: a dozen lines
// when there is no sound card) straight to standard error. From this call on
// they go to the log at verbose level instead: into the trace, not onto the
// terminal, so the engine's own one-line notice is what a player sees.
void routeAudioMessagesToLog();

}  // namespace engine::platform
