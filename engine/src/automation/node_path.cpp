#include "engine/automation/node_path.hpp"

#include <vector>

#include "engine/scene/node.hpp"

namespace engine {
namespace {

std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return parts;
    path.remove_prefix(slash + 1);
  }
}

bool endsWith(const Node& root, const Node& node, const std::vector<std::string_view>& parts) {
  const Node* current = &node;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (!current || current->name() != *part) return false;
    current = current == &root ? nullptr : current->parent();
  }
  return true;
}

Node* search(Node& root, Node& node, const std::vector<std::string_view>& parts) {
  if (endsWith(root, node, parts)) return &node;
  for (const Ptr<Node>& child : node.children()) {
    if (Node* found = search(root, *child, parts)) return found;
  }
  return nullptr;
}

}  // namespace

Node* findNodeByPath(Node& root, std::string_view path) { return search(root, root, components(path)); }

Vec2 worldCentre(const Node& node) {
  return node.nodeToWorldTransform().applyToRect({{}, node.contentSize()}).centre();
}

}  // namespace engine
