#pragma once

#include <jansson.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/action/ease.hpp"
#include "engine/scene/node.hpp"
#include "scene_json.hpp"

namespace engine {

// A key's value: up to three numbers (x y, sx sy, degrees, opacity, r g b, or
// 1/0 for visible) or a picture name.
struct TrackValue {
  std::array<double, 3> numbers{};
  std::string image;
};

// One row per animatable property.
struct TrackProperty {
  std::string_view name;
  // Interpolated between keys, or held until the next key.
  bool interpolated;
  std::string_view expected;
  std::optional<TrackValue> (*parse)(const json_t* value);
  // Whether a node can take the property at all (pictures need a sprite).
  bool (*accepts)(const Node& node);
  void (*apply)(Node& node, const TrackValue& value);
};

const TrackProperty* findTrackProperty(std::string_view name);

struct TimelineKey {
  int frame = 0;
  TrackValue value;
  // How the value goes on to the next key; nullopt holds it.
  std::optional<Ease> ease = Ease::Linear;
};

struct TimelineTrack {
  // Name of the node below the timeline's node; empty for that node itself.
  std::string node;
  const TrackProperty* property = nullptr;
  // Sorted by frame, at least one, no two on one frame.
  std::vector<TimelineKey> keys;

  bool hasKeyWithin(int from, int to) const;
  // Sets the property to its value at frame (fractional frames interpolate).
  void applyAt(Node& node, double frame) const;
};

struct TimelineAnimation {
  std::string name;
  int from = 0;
  int to = 0;
};

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// What a scene file's timeline holds; shared, never changed after parsing.
struct TimelineData {
  int duration = 0;
  std::vector<TimelineAnimation> animations;
  std::vector<TimelineTrack> tracks;
  // The tracks of each node name (not the empty one), so that binding walks
  // the tree once instead of searching it per track.
  std::unordered_map<std::string, std::vector<std::size_t>, NameHash, std::equal_to<>> tracksOfNode;

  const TimelineAnimation* animation(std::string_view name) const;
};

// Reads and checks the "timeline" object found at path.
std::optional<TimelineData> parseTimeline(const json_t* value, const std::string& path,
                                          scene_json::Problem& problem);

}  // namespace engine
