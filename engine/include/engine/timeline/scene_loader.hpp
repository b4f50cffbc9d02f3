#pragma once

#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/timeline/timeline.hpp"

namespace engine {

// Loads scene files (docs/scene-format.md), resolved through FileUtils.
//
// Each file is read and checked once and then kept, so loading a file again (a
// girl's timeline for two girls) parses nothing; the cache assumes that scene
// files do not change while the game runs. A file that is missing or broken
// gives one error line, naming the file, the place (a JSON path such as
// root/children/2/position, or line:column for bad JSON) and the problem, and
// the load returns null: nothing half-built is handed out.
class SceneLoader {
 public:
  // A new node tree, owned by the caller. Pictures and particle files that
  // cannot be loaded leave empty nodes, as Sprite and ParticleSystem do.
  static Ptr<Node> loadNode(std::string_view file);
  // A new timeline, not yet running on any node, paused at frame 0.
  static Ptr<Timeline> loadTimeline(std::string_view file);
  // Forgets every parsed file.
  static void clearCache();
};

// The first node named name below root, depth first. When there is none (or root
// is null) logs "node not found: <name>" and returns null.
Node* findNode(Node* root, std::string_view name);

}  // namespace engine
