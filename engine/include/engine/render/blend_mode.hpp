#pragma once

namespace engine {

// How a drawn colour mixes with what is already there.
enum class BlendMode {
  Normal,    // straight alpha: source over destination
  Additive,  // source times its alpha added to the destination (glows, sparkles)
};

}  // namespace engine
