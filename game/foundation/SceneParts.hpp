#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/timeline/timeline.hpp"

// What scenes and popups build themselves from: whole scene files, the
// timelines of their parts and the sprites and particles code creates.
namespace game {

// A scene file's node tree and its timeline, owned by the tree they were added to.
struct ScenePart {
  engine::Weak<engine::Node> node;
  engine::Weak<engine::Timeline> timeline;
};

// Loads file, names its root name, centres it on the design screen (480, 320,
// anchor 0.5) at the given global z order and adds it to parent at z 0; its
// timeline runs on the root, paused at frame 0. Both empty when the file
// cannot be loaded (the loader has said why).
ScenePart addSceneFile(engine::Node* parent, std::string_view file, std::string name, double globalZ);

// A sprite that code creates, named after its member so that scripts can tap it.
struct SpriteDef {
  std::string_view image;
  std::string name;
  engine::Vec2 position;
  int z = 0;
};

// Creates the sprite and adds it to parent, which owns it.
engine::Sprite* addSprite(engine::Node& parent, const SpriteDef& def);

// A particle system that code creates, stopped until something restarts it.
struct ParticleDef {
  std::string_view file;
  std::string name;
  engine::Vec2 position;
  int z = 0;
};

// Creates the system, adds it to parent, which owns it, and stops it.
engine::ParticleSystem* addParticle(engine::Node& parent, const ParticleDef& def);

// Loads a scene file's timeline and runs it on node, paused at frame 0, the
// file's rest pose. Null when node is null or the file has no timeline. The
// timeline lives as long as it runs on node.
engine::Timeline* attachTimeline(engine::Node* node, std::string_view file);

// Plays a named animation once or looped; nothing when the timeline is gone.
void play(const engine::Weak<engine::Timeline>& timeline, std::string_view animation, bool loop);

}  // namespace game
