/*
 * Checks the size, traces, parses and dispatches one message, in that order; a text of exactly
 * 262144 bytes is still accepted.
 */
#include "game/bridge/ReceiveMessage.hpp"

#include <cstdio>
#include <string>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "game/bridge/NDKHelper.hpp"

namespace game {

void receiveMessage(std::string_view text) {
  if (text.size() > kMaxMessageBytes) {
    engine::logError("NDKHelper", "dropped a message of " + std::to_string(text.size()) + " bytes, over the limit of " +
                                      std::to_string(kMaxMessageBytes));
    return;
  }
  engine::trace::bridgeIn(text);
  json_error_t error;
  const JsonPtr root(json_loadb(text.data(), text.size(), 0, &error));
  if (!root) {
    std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
    return;
  }
  // Both values are borrowed from root, which outlives the call. A missing member, or a root that
  // is an array, gives null, and HandleMessage ignores a null name.
  NDKHelper::HandleMessage(json_object_get(root.get(), "calling_method_name"),
                           json_object_get(root.get(), "calling_method_params"));
}

}  // namespace game
