/*
 * Builds the JSON envelope, looks up the host's receiver, then writes the text, traces it and
 * sends it; a failure at any of these steps before the trace ends the call silently.
 */
#include "game/bridge/SendMessageWithParams.hpp"

#include <cstdlib>

#include "engine/base/trace.hpp"
#include "engine/jni/jni_helper.hpp"
#include "game/bridge/NDKHelper.hpp"

namespace game {
namespace {

// json_dumps returns memory from malloc by default, so it is released with free, not delete.
struct TextRelease {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

void SendMessageWithParams(std::string_view name, const engine::Ref* parameters) {
  if (name.empty()) return;
  JsonPtr envelope(json_object());
  // json_stringn gives null for a name that is not UTF-8, and setting a null value fails, which
  // ends the send here.
  if (json_object_set_new(envelope.get(), "calling_method_name", json_stringn(name.data(), name.size())) != 0) {
    return;
  }
  if (parameters) {
    if (JsonPtr params = NDKHelper::GetJsonFromObject(parameters)) {
      json_object_set_new(envelope.get(), "calling_method_params", params.release());
    }
  }
  const auto receive = engine::jni::findStaticMethod(kHostClass, kHostReceiveMethod,
                                                     engine::jni::kStringArgumentSignature);
  if (!receive) return;
  const std::unique_ptr<char, TextRelease> text(json_dumps(envelope.get(), JSON_COMPACT | JSON_ENSURE_ASCII));
  if (!text) return;
  engine::trace::bridgeOut(text.get());
  receive(text.get());
}

}  // namespace game
