/*
 * Finds a node by the last names on its way down the tree, and gives a node's centre in world
 * coordinates. The search goes depth first, parents before children, and prefers a match that is
 * visible together with its ancestors. A hidden match is kept as the fallback.
 */
#include "engine/automation/node_path.hpp"

#include <vector>

#include "engine/scene/node.hpp"

namespace engine {
namespace {

std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t slash = path.find('/');
    // The parts are views into the caller's text, which must outlive the search.
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return parts;
    path.remove_prefix(slash + 1);
  }
}

bool endsWith(const Node& root, const Node& node, const std::vector<std::string_view>& parts) {
  const Node* current = &node;
  // Names are compared from the node upward, so "menu/play" matches any "play" directly under a
  // "menu", however deep.
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (!current || current->name() != *part) return false;
    // The climb ends at the search root, so names above it cannot match.
    current = current == &root ? nullptr : current->parent();
  }
  return true;
}

struct Search {
  Node& root;
  std::vector<std::string_view> parts;
  Node* firstMatch = nullptr;

  // The first match below node whose node and ancestors are all visible; notes
  // the first match of any kind on the way.
  Node* visibleMatch(Node& node, bool shown) {
    shown = shown && node.isVisible();
    if (endsWith(root, node, parts)) {
      if (shown) return &node;
      if (!firstMatch) firstMatch = &node;
    }
    for (const Ptr<Node>& child : node.children()) {
      if (Node* found = visibleMatch(*child, shown)) return found;
    }
    return nullptr;
  }
};

}  // namespace

Node* findNodeByPath(Node& root, std::string_view path) {
  Search search{root, components(path)};
  // Nodes above the root take no part in matching, but they still decide whether it is shown.
  const bool rootShown = !root.parent() || root.parent()->isVisibleInTree();
  if (Node* found = search.visibleMatch(root, rootShown)) return found;
  // Null when nothing matched at all.
  return search.firstMatch;
}

Vec2 worldCentre(const Node& node) {
  return node.nodeToWorldTransform().applyToRect({{}, node.contentSize()}).centre();
}

}  // namespace engine
