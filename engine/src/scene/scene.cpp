/*
 * Gives scenes and layers the size of the design area and takes a scene in and out of play. leave
 * also works on a scene that is not running: the exit calls are then skipped, but cleanup still
 * runs.
 */
#include "engine/scene/scene.hpp"

#include "engine/base/trace.hpp"
#include "engine/scene/director.hpp"

namespace engine {

namespace {
void fillDesignArea(Node& node) {
  node.setContentSize(Director::instance().designSize());
  node.setAnchorPoint({0.5, 0.5});
  node.setIgnoreAnchorPointForPosition(true);
}
}  // namespace

Ptr<Scene> Scene::create() { return make<Scene>(); }
Scene::Scene() { fillDesignArea(*this); }

std::string Scene::traceName() const {
  // Named after its first child, as plain scenes share one class name.
  if (!children().empty()) return std::string(children().front()->className());
  return std::string(className());
}

void Scene::enter() {
  trace::scene(traceName());
  onEnter();
}

void Scene::leave() {
  if (isRunning()) {
    onExitTransitionDidStart();
    onExit();
  }
  cleanup();
}

Ptr<Layer> Layer::create() { return make<Layer>(); }
Layer::Layer() { fillDesignArea(*this); }

}  // namespace engine
