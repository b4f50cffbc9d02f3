#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"
#include "engine/scene/node.hpp"
#include "engine/timeline/timeline.hpp"

// The nodes and timelines that an activity's stage table names, by role: the
// scene registers each one it looked up (null included, so that a check can
// report it) and the stage mechanism finds them here. It also keeps each
// tool's home, the place a let-go tool flies back to.
namespace game {

// The role of member number index of a scene's row of nodes: "toolButtons[1]".
std::string indexedRole(std::string_view member, int index);

class StageCast {
 public:
  // Registers under role, replacing an earlier entry. Holds weakly: the node
  // tree owns them.
  void add(std::string_view role, engine::Node *node);
  void add(std::string_view role, engine::Timeline *timeline);

  // Null when the role is unknown or its node or timeline is gone.
  engine::Node *node(std::string_view role) const;
  engine::Timeline *timeline(std::string_view role) const;

  // A node's home; its position when no home was set.
  engine::Vec2 home(std::string_view role) const;
  void setHome(std::string_view role, engine::Vec2 position);

 private:
  std::map<std::string, engine::Weak<engine::Node>, std::less<>> nodes_;
  std::map<std::string, engine::Weak<engine::Timeline>, std::less<>> timelines_;
  std::map<std::string, engine::Vec2, std::less<>> homes_;
};

}  // namespace game
