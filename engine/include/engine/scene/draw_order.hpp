#pragma once

#include <vector>

#include "engine/base/math.hpp"

namespace engine {

class Node;

struct DrawItem {
  Node* node;
  Affine world;    // node-to-world transform
  double opacity;  // cascaded, 0..1
};

// The nodes of a tree back to front: children of negative local z before their
// parent, the rest after it, then a stable sort by global z order. Hidden
// subtrees are left out unless includeHidden is set. The pointers are valid until
// the tree changes.
std::vector<DrawItem> drawOrder(Node& root, bool includeHidden = false);

}  // namespace engine
