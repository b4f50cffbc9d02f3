// Any bytes as a message from the host side, through the same receive path as
// the JNI entry: parse, find the selector, convert the parameters, run it.
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "fuzz_target.hpp"
#include "game/bridge/NDKHelper.hpp"
#include "game/bridge/ReceiveMessage.hpp"

namespace {

constexpr const char* kGroup = "fuzz";
// The names scenes register, and one more whose selector turns the parameters
// back into JSON, so both conversions run.
constexpr const char* kNames[] = {"returnFromAD", "onCloseReturn", "probe"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietOnce();
  engine::Director& director = engine::Director::instance();
  director.reset();
  engine::Ptr<engine::Scene> scene = engine::Scene::create();
  director.runWithScene(scene);
  engine::Ptr<engine::Node> target = engine::Node::create();
  scene->addChild(target);
  for (const char* name : kNames) {
    game::NDKHelper::AddSelector(kGroup, name, [](engine::Node*, engine::Ref* parameters) {
      game::NDKHelper::GetJsonFromObject(parameters);
    }, target.get());
  }

  game::receiveMessage(fuzz::text(data, size));
  director.mainLoop();
  director.mainLoop();

  game::NDKHelper::RemoveSelectorsInGroup(kGroup);
  director.reset();
  return 0;
}
