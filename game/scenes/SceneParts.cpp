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

Node* addSceneFile(Node* parent, std::string_view file, std::string name, int z) {
  Ptr<Node> tree = SceneLoader::loadNode(file);
  if (!tree) return nullptr;
  tree->setName(std::move(name));
  parent->addChild(tree, z);
  return tree.get();
}

Timeline* attachTimeline(Node* node, std::string_view file) {
  if (!node) return nullptr;
  Ptr<Timeline> timeline = SceneLoader::loadTimeline(file);
  if (!timeline) return nullptr;
  node->runAction(timeline);
  timeline->gotoFrameAndPause(0);
  return timeline.get();
}

void play(const Weak<Timeline>& timeline, std::string_view animation, bool loop) {
  if (Timeline* t = timeline.get()) t->play(animation, loop);
}

bool hits(const Weak<Node>& node, Vec2 point) {
  const Node* n = node.get();
  return n && n->boundingBox().contains(point);
}

}  // namespace game
