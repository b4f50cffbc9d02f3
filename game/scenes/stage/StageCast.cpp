/*
 * Stores what a scene registers in three separate maps keyed by role, so one role can name a node,
 * a timeline and a home at once without clashing.
 */
#include "game/scenes/stage/StageCast.hpp"

namespace game {

std::string indexedRole(std::string_view member, int index) {
  return std::string(member) + "[" + std::to_string(index) + "]";
}

void StageCast::add(std::string_view role, engine::Node *node) { nodes_.insert_or_assign(std::string(role), node); }

void StageCast::add(std::string_view role, engine::Timeline *timeline) {
  timelines_.insert_or_assign(std::string(role), timeline);
}

engine::Node *StageCast::node(std::string_view role) const {
  const auto it = nodes_.find(role);
  return it == nodes_.end() ? nullptr : it->second.get();
}

engine::Timeline *StageCast::timeline(std::string_view role) const {
  const auto it = timelines_.find(role);
  return it == timelines_.end() ? nullptr : it->second.get();
}

// With no home set the answer follows the node as it moves, and an unknown role gives the default
// Vec2; a home once set outlives its node.
engine::Vec2 StageCast::home(std::string_view role) const {
  if (const auto it = homes_.find(role); it != homes_.end()) return it->second;
  const engine::Node *n = node(role);
  return n ? n->position() : engine::Vec2{};
}

void StageCast::setHome(std::string_view role, engine::Vec2 position) {
  homes_.insert_or_assign(std::string(role), position);
}

}  // namespace game
