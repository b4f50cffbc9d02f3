/*
 * Builds parts of a scene and hangs them on a parent: whole scene files, single sprites and
 * particles, and timelines for nodes that already exist. The tree then owns what was made, and
 * callers get weak references or plain pointers that must not be used once the tree has let go.
 */
#include "game/foundation/SceneParts.hpp"

#include "engine/timeline/scene_loader.hpp"

namespace game {

using namespace engine;

ScenePart addSceneFile(Node* parent, std::string_view file, std::string name, double globalZ) {
  // The timeline only after the tree, so that a broken file is reported once.
  Ptr<Node> node = SceneLoader::loadNode(file);
  Ptr<Timeline> timeline = node ? SceneLoader::loadTimeline(file) : nullptr;
  // Nothing has been added to parent yet, so a failed load leaves it unchanged.
  if (!node || !timeline) return {};
  node->setName(std::move(name));
  node->setPosition(480, 320);
  node->setAnchorPoint({0.5, 0.5});
  node->setGlobalZOrder(globalZ);
  parent->addChild(node, 0);
  node->runAction(timeline);
  timeline->gotoFrameAndPause(0);
  return {node.get(), timeline.get()};
}

Sprite* addSprite(Node& parent, const SpriteDef& def) {
  Ptr<Sprite> sprite = Sprite::create(def.image);
  sprite->setName(def.name);
  sprite->setPosition(def.position);
  parent.addChild(sprite, def.z);
  return sprite.get();
}

ParticleSystem* addParticle(Node& parent, const ParticleDef& def) {
  Ptr<ParticleSystem> system = ParticleSystem::create(def.file);
  system->setName(def.name);
  system->setPosition(def.position);
  parent.addChild(system, def.z);
  system->stopSystem();
  return system.get();
}

Timeline* attachTimeline(Node* node, std::string_view file) {
  if (!node) return nullptr;
  Ptr<Timeline> timeline = SceneLoader::loadTimeline(file);
  if (!timeline) return nullptr;
  node->runAction(timeline);
  // Running but held at frame 0, the timeline stays attached to node without moving it on until
  // something plays it.
  timeline->gotoFrameAndPause(0);
  return timeline.get();
}

void play(const Weak<Timeline>& timeline, std::string_view animation, bool loop) {
  if (Timeline* t = timeline.get()) t->play(animation, loop);
}

}  // namespace game
