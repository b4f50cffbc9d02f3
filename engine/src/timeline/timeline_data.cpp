/*
 * Defines which node properties a track can animate and works out a track's value at a given
 * frame. Each row of the property table knows how to parse a key's value, which nodes take it and
 * how to set it. The parser finds a row by name and the track keeps a pointer to it; applyAt then
 * blends the keys around a frame and hands the result to that row. Numbers are held as doubles
 * whatever the property, so one blending loop serves them all.
 */
#include "timeline_data.hpp"

#include <algorithm>
#include <cmath>

#include "engine/nodes/sprite.hpp"

namespace engine {
namespace {

using namespace scene_json;

std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

template <class T, class Fn>
std::optional<TrackValue> mapped(const std::optional<T>& v, Fn fn) {
  // A failed read stays nullopt, which makes the parser report the row's expected text.
  if (!v) return std::nullopt;
  TrackValue out;
  fn(*v, out);
  return out;
}

bool anyNode(const Node&) { return true; }

// Tracks point into this table, so rows must stay in place for the whole run. Names must be
// unique, as the lookup returns the first match.
const TrackProperty kProperties[] = {
    {"position", true, kExpectPair,
     [](const json_t* j) { return mapped(pairValue(j), [](Vec2 p, TrackValue& o) { o.numbers = {p.x, p.y}; }); },
     anyNode, [](Node& n, const TrackValue& v) { n.setPosition(v.numbers[0], v.numbers[1]); }},
    {"scale", true, kExpectScale,
     [](const json_t* j) { return mapped(scaleValue(j), [](Vec2 s, TrackValue& o) { o.numbers = {s.x, s.y}; }); },
     anyNode, [](Node& n, const TrackValue& v) { n.setScale(v.numbers[0], v.numbers[1]); }},
    {"rotation", true, kExpectNumber,
     [](const json_t* j) { return mapped(numberValue(j), [](double d, TrackValue& o) { o.numbers[0] = d; }); },
     anyNode, [](Node& n, const TrackValue& v) { n.setRotation(v.numbers[0]); }},
    {"opacity", true, kExpectOpacity,
     [](const json_t* j) {
       return mapped(opacityValue(j), [](std::uint8_t a, TrackValue& o) { o.numbers[0] = a; });
     },
     anyNode, [](Node& n, const TrackValue& v) { n.setOpacity(toByte(v.numbers[0])); }},
    {"color", true, kExpectColor,
     [](const json_t* j) {
       // The conversions are spelled out because integer to double counts as narrowing inside
       // braces and would not compile.
       return mapped(colorValue(j), [](Color c, TrackValue& o) { o.numbers = {double(c.r), double(c.g), double(c.b)}; });
     },
     anyNode,
     [](Node& n, const TrackValue& v) {
       // A key holds only r, g and b, so the node keeps its own alpha.
       n.setColor({toByte(v.numbers[0]), toByte(v.numbers[1]), toByte(v.numbers[2]), n.color().a});
     }},
    {"visible", false, kExpectBool,
     [](const json_t* j) { return mapped(boolValue(j), [](bool b, TrackValue& o) { o.numbers[0] = b ? 1 : 0; }); },
     anyNode, [](Node& n, const TrackValue& v) { n.setVisible(v.numbers[0] != 0); }},
    {"image", false, kExpectString,
     [](const json_t* j) { return mapped(stringValue(j), [](std::string s, TrackValue& o) { o.image = std::move(s); }); },
     [](const Node& n) { return dynamic_cast<const Sprite*>(&n) != nullptr; },
     [](Node& n, const TrackValue& v) {
       // Looking the picture up again every frame would be wasted work.
       auto& sprite = static_cast<Sprite&>(n);
       if (sprite.imageName() != v.image) sprite.setSceneImage(v.image);
     }},
};

}  // namespace

const TrackProperty* findTrackProperty(std::string_view name) {
  for (const TrackProperty& p : kProperties) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

bool TimelineTrack::hasKeyWithin(int from, int to) const {
  // Both ends count: a key on frame 10 belongs to the range 0..10 as well as to 10..20.
  return std::any_of(keys.begin(), keys.end(), [&](const TimelineKey& k) { return k.frame >= from && k.frame <= to; });
}

void TimelineTrack::applyAt(Node& node, double frame) const {
  // Finds the first key after frame, so a key exactly on frame becomes prev and shows its own
  // value.
  const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                     [](double f, const TimelineKey& k) { return f < k.frame; });
  // Before the first key its value already holds. This reads a key without looking for an empty
  // list, so a track needs at least one, and it must come before next - 1.
  if (next == keys.begin()) return property->apply(node, next->value);
  const auto prev = next - 1;
  if (next == keys.end() || !property->interpolated || !prev->ease) return property->apply(node, prev->value);
  // With keys 0 at frame 10 and 100 at frame 20, frame 15 gives t = 0.5 and a linear value of 50.
  // Key frames strictly ascend, so the divisor is never zero.
  const double t = (frame - prev->frame) / (next->frame - prev->frame);
  const double eased = applyEase(*prev->ease, t);
  TrackValue value;
  for (std::size_t i = 0; i < value.numbers.size(); ++i) {
    value.numbers[i] = prev->value.numbers[i] + (next->value.numbers[i] - prev->value.numbers[i]) * eased;
  }
  property->apply(node, value);
}

const TimelineAnimation* TimelineData::animation(std::string_view name) const {
  // The parser also uses this lookup to refuse a second animation of the same name.
  for (const TimelineAnimation& a : animations) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

}  // namespace engine
