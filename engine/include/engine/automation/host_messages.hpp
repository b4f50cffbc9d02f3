#pragma once

#include <functional>
#include <string>

namespace engine {

// The receive path for messages from the host side (the bridge's JSON
// envelopes, as text). The bridge installs the handler; the desktop host and the
// automation script deliver through it. Runs on the main thread.
using HostMessageHandler = std::function<void(const std::string& text)>;

// Replaces the handler; an empty one removes it.
void setHostMessageHandler(HostMessageHandler handler);

// Hands text to the handler; without one the message is logged and dropped.
void deliverHostMessage(const std::string& text);

}  // namespace engine
