#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  SineIn, SineOut, SineInOut,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  ExponentialIn, ExponentialOut, ExponentialInOut,
  BackIn, BackOut, BackInOut,
  BounceIn, BounceOut, BounceInOut,
  ElasticIn, ElasticOut, ElasticInOut,
};

// Maps progress t in 0..1 to eased progress; every curve gives 0 at 0 and 1 at 1.
double applyEase(Ease ease, double t);

// Names as scene files spell them: "linear", "cubicInOut", "bounceOut", ...
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
