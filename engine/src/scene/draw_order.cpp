/*
 * Flattens a node tree into a list in drawing order, each item with its world transform and
 * combined opacity. Children with negative local z go before their parent and the rest after it,
 * which relies on children being sorted by local z. The final sort by global z is stable, so that
 * tree order decides between equals.
 */
#include "engine/scene/draw_order.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"

namespace engine {
namespace {

void visit(Node& node, const Affine& parentWorld, double parentOpacity, bool includeHidden,
           std::vector<DrawItem>& out) {
  if (!node.isVisible() && !includeHidden) return;
  const Affine world = parentWorld * node.nodeToParentTransform();
  // Opacity 51 under a parent at 0.5 gives 0.5 * 51 / 255 = 0.1.
  const double opacity = parentOpacity * node.opacity() / 255.0;
  const auto& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
    visit(*children[i], world, opacity, includeHidden, out);
  }
  out.push_back({&node, world, opacity});
  for (; i < children.size(); ++i) visit(*children[i], world, opacity, includeHidden, out);
}

}  // namespace

std::vector<DrawItem> drawOrder(Node& root, bool includeHidden) {
  std::vector<DrawItem> items;
  Affine base;
  // Ancestors above root count for the transform, not for opacity.
  if (Node* p = root.parent()) base = p->nodeToWorldTransform();
  visit(root, base, 1.0, includeHidden, items);
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.node->globalZOrder() < b.node->globalZOrder();
  });
  return items;
}

}  // namespace engine
