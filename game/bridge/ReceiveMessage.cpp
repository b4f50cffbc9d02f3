#include "game/bridge/ReceiveMessage.hpp"

#include <cstdio>

#include "engine/base/trace.hpp"
#include "game/bridge/NDKHelper.hpp"

namespace game {

void receiveMessage(std::string_view text) {
  engine::trace::bridgeIn(text);
  json_error_t error;
  const JsonPtr root(json_loadb(text.data(), text.size(), 0, &error));
  if (!root) {
    std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
    return;
  }
  NDKHelper::HandleMessage(json_object_get(root.get(), "calling_method_name"),
                           json_object_get(root.get(), "calling_method_params"));
}

}  // namespace game
