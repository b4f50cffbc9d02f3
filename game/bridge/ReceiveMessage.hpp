#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// A longer message is dropped unread, with a log line: the host side sends
// nothing near this size, and parsing is work on the main thread.
inline constexpr std::size_t kMaxMessageBytes = 256 << 10;

// The one way in for messages from the host side (the JNI entry, the desktop
// host and the automation script): the envelope's text, traced as "bridge.in",
// parsed and handed to NDKHelper::HandleMessage. Text that does not parse
// prints "error: on line N: TEXT" (jansson's line and message) on standard
// error and has no other effect. Main thread only.
// Text over kMaxMessageBytes is neither traced nor parsed.
void receiveMessage(std::string_view text);

}  // namespace game
