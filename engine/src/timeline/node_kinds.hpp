#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

namespace engine {

// The values of a node's own fields, whatever its kind; each kind reads only its own.
struct KindArgs {
  std::string image;
  std::string text;
  double fontSize = 24;
  std::string particle;
  std::string file;
};

// Builds the node tree of another scene file, for the nested "scene" kind.
// Returns null when that file cannot be used; the builder has recorded why.
class NestedSceneBuilder {
 public:
  virtual Ptr<Node> buildNested(std::string_view file) = 0;

 protected:
  ~NestedSceneBuilder() = default;
};

// A field that only one kind has: a string or a number, stored in KindArgs.
struct OwnField {
  std::string_view name;
  bool required = false;
  std::string KindArgs::*text = nullptr;
  double KindArgs::*number = nullptr;
};

// One row per node type of the scene format.
struct NodeKind {
  std::string_view type;
  std::span<const OwnField> fields;
  // Null only when a nested build failed.
  Ptr<Node> (*create)(const KindArgs& args, NestedSceneBuilder& nested);

  const OwnField* field(std::string_view name) const;
};

// Null for a type the format does not know.
const NodeKind* findNodeKind(std::string_view type);

}  // namespace engine
