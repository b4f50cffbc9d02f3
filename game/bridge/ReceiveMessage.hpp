#pragma once

#include <string_view>

namespace game {

// The one way in for messages from the host side (the JNI entry, the desktop
// host and the automation script): the envelope's text, traced as "bridge.in",
// parsed and handed to NDKHelper::HandleMessage. Text that does not parse
// prints "error: on line N: TEXT" (jansson's line and message) on standard
// error and has no other effect. Main thread only.
void receiveMessage(std::string_view text);

}  // namespace game
