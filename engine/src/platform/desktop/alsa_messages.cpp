#include "platform/audio_messages.hpp"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/log.hpp"

namespace engine::platform {
namespace {

// SDL opens the same shared library, so the handler set here hears SDL's calls too.
void toLog(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string message = std::string(file ? file : "?") + ":" + std::to_string(line) + " " +
                        (function ? function : "?") + ": " + text;
  if (err) message += std::string(": ") + snd_strerror(err);
  log(LogPriority::Verbose, "alsa", message);
}

}  // namespace

void routeAudioMessagesToLog() { snd_lib_error_set_handler(&toLog); }

}  // namespace engine::platform
