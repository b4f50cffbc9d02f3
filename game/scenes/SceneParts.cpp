/*
 * Creates sprites, particle systems and timelines, hands each to a node, and returns a plain
 * pointer that the caller does not own and should hold weakly.
 */
#include "game/scenes/SceneParts.hpp"

#include "engine/timeline/scene_loader.hpp"

namespace game {

using namespace engine;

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
  // Holds the node at its first frame until play() names an animation.
  timeline->gotoFrameAndPause(0);
  return timeline.get();
}

void play(const Weak<Timeline>& timeline, std::string_view animation, bool loop) {
  // A timeline that has gone with its node reads as null here, so a late call does nothing.
  if (Timeline* t = timeline.get()) t->play(animation, loop);
}

}  // namespace game
