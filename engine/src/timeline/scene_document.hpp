#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "node_kinds.hpp"
#include "scene_json.hpp"
#include "timeline_data.hpp"

namespace engine {

// The common fields a node entry sets; an absent field keeps what the node
// kind starts with (or, for a nested scene, what its file gives).
struct NodeProps {
  std::optional<std::string> name;
  std::optional<Vec2> position;
  std::optional<Vec2> anchor;
  std::optional<Size> size;
  std::optional<Vec2> scale;
  std::optional<double> rotation;
  std::optional<std::uint8_t> opacity;
  std::optional<bool> visible;
  std::optional<int> z;
  std::optional<double> globalZ;
  std::optional<int> tag;
  std::optional<Color> color;

  void applyTo(Node& node) const;
};

// One checked node entry of a scene file.
struct NodeDef {
  const NodeKind* kind = nullptr;
  KindArgs args;
  NodeProps props;
  // Its JSON path, for problems found when it is built (nested files).
  std::string place;
  std::vector<NodeDef> children;
};

// A scene file, read and checked in full; immutable, so loads share it.
struct SceneDocument {
  std::optional<NodeDef> root;
  std::shared_ptr<const TimelineData> timeline;
};

// Null, with the problem set, when the text is not a valid scene document.
std::shared_ptr<const SceneDocument> parseSceneDocument(std::string_view text, scene_json::Problem& problem);

}  // namespace engine
