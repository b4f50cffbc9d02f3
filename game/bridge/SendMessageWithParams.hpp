#pragma once

#include <string_view>

#include "engine/base/ref.hpp"

namespace game {

// The host-side receiver of outgoing messages: a static Java method that takes
// the envelope text. The desktop host provides it through
// engine::jni::provideStaticMethod.
inline constexpr std::string_view kHostClass = "com/zorvik/glimmora/AndroidNDKHelper";
inline constexpr std::string_view kHostReceiveMethod = "RecieveCppMessage";

// Sends the message name to the host side as the envelope
// {"calling_method_name":name,"calling_method_params":...}, written compact and
// ASCII-only; the parameters member is present only when parameters (value
// objects, see NDKHelper::GetJsonFromObject) convert to a value. Nothing is sent
// when name is empty or not UTF-8, or when the host has no receiver. Each
// message sent is traced as "bridge.out" before the host sees it.
void SendMessageWithParams(std::string_view name, const engine::Ref* parameters);

}  // namespace game
