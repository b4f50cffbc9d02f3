/*
 * Turns linear progress into eased progress and looks curves up by name. applyEase settles both
 * ends of the range itself, then picks a formula; the in-out cases hand an in curve and an out
 * curve to inOut. Bounce and elastic are worked out as out curves, and their in forms are the same
 * curves turned about the middle. Nothing here keeps state, so calls are independent.
 */
#include "engine/action/ease.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/math.hpp"

namespace engine {
namespace {

// Four parabolas of equal steepness, each moved so that its lowest point is the added constant.
// They join at height 1: at t = 2/2.75 the second gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 +
// 0.75.
double bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
  if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

double elasticOut(double t) {
  // At t = 1 the formula would leave about 1.0005 instead of exactly 1, so the ends are returned
  // directly.
  if (t <= 0 || t >= 1) return t;
  const double period = 0.3;
  return std::pow(2, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

// In-out curves: the in curve on the first half, the out curve on the second.
template <class In, class Out>
double inOut(double t, In in, Out out) {
  // Both halves meet at 0.5 as long as in(1) is 1 and out(0) is 0. With the quad pair, t = 0.75
  // gives out(0.5) = 0.75 and so 0.875.
  return t < 0.5 ? in(t * 2) / 2 : 0.5 + out(t * 2 - 1) / 2;
}

// Sets how far the back curves overshoot: backIn dips to about -0.1 near t = 0.42, and backOut
// rises to about 1.1.
constexpr double kBack = 1.70158;

// Without the test, t = 0 would give 2^-10, about 0.001, rather than 0; expoOut has the same gap
// at 1.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double backIn(double t) { return t * t * ((kBack + 1) * t - kBack); }
double backOut(double t) { t -= 1; return t * t * ((kBack + 1) * t + kBack) + 1; }
double elasticIn(double t) { return 1 - elasticOut(1 - t); }
double bounceIn(double t) { return 1 - bounceOut(1 - t); }

// The size is written out by hand: an extra row without raising it does not compile, while too
// large a size leaves rows with an empty name.
constexpr std::array<std::pair<std::string_view, Ease>, 22> kNames{{
    {"linear", Ease::Linear},
    {"sineIn", Ease::SineIn}, {"sineOut", Ease::SineOut}, {"sineInOut", Ease::SineInOut},
    {"quadIn", Ease::QuadIn}, {"quadOut", Ease::QuadOut}, {"quadInOut", Ease::QuadInOut},
    {"cubicIn", Ease::CubicIn}, {"cubicOut", Ease::CubicOut}, {"cubicInOut", Ease::CubicInOut},
    {"exponentialIn", Ease::ExponentialIn}, {"exponentialOut", Ease::ExponentialOut},
    {"exponentialInOut", Ease::ExponentialInOut},
    {"backIn", Ease::BackIn}, {"backOut", Ease::BackOut}, {"backInOut", Ease::BackInOut},
    {"bounceIn", Ease::BounceIn}, {"bounceOut", Ease::BounceOut}, {"bounceInOut", Ease::BounceInOut},
    {"elasticIn", Ease::ElasticIn}, {"elasticOut", Ease::ElasticOut}, {"elasticInOut", Ease::ElasticInOut},
}};

}  // namespace

double applyEase(Ease ease, double t) {
  // Progress outside the range is held at the ends, which are exact for every curve. In between,
  // back and elastic results may leave 0..1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return -0.5 * (std::cos(kPi * t) - 1);
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return inOut(t, [](double u) { return u * u; }, [](double u) { return u * (2 - u); });
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: { const double u = t - 1; return u * u * u + 1; }
    case Ease::CubicInOut:
      return inOut(t, [](double u) { return u * u * u; }, [](double u) { u -= 1; return u * u * u + 1; });
    case Ease::ExponentialIn: return expoIn(t);
    case Ease::ExponentialOut: return expoOut(t);
    case Ease::ExponentialInOut: return inOut(t, expoIn, expoOut);
    case Ease::BackIn: return backIn(t);
    case Ease::BackOut: return backOut(t);
    case Ease::BackInOut: return inOut(t, backIn, backOut);
    case Ease::BounceIn: return bounceIn(t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::BounceInOut: return inOut(t, bounceIn, bounceOut);
    case Ease::ElasticIn: return elasticIn(t);
    case Ease::ElasticOut: return elasticOut(t);
    case Ease::ElasticInOut: return inOut(t, elasticIn, elasticOut);
  }
  // A value without a case above behaves as linear.
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (const auto& [n, e] : kNames) {
    if (n == name) return e;
  }
  return std::nullopt;
}

}  // namespace engine
