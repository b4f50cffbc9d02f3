#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.hpp"

namespace engine {

class Node;

// The first node below root (root included), depth first in child order, whose
// name path ends with the components of path ("a/b/c": a node named c whose
// parent is named b and grandparent a) and which is shown: it and all its
// ancestors are visible. When no match is shown, the first match, so that a
// hidden node can still be named. Null when none matches.
Node* findNodeByPath(Node& root, std::string_view path);

// The centre of the node's bounding box in world (design) space.
Vec2 worldCentre(const Node& node);

}  // namespace engine
