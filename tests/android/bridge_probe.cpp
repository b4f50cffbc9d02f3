// Native side of the JNI round-trip test: lets the Java test send messages,
// look up static methods, put a layer with a selector on stage and step frames.

#include <jni.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/jni/java_vm.hpp"
#include "engine/jni/jni_helper.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "game/bridge/NDKHelper.hpp"
#include "game/bridge/SendMessageWithParams.hpp"

namespace {

using engine::jni::toJavaString;
using engine::jni::toUtf8;

class ProbeLayer final : public engine::Layer {
 public:
  std::string_view className() const override { return "ProbeLayer"; }

  // Keeps the parameters as JSON text, non-ASCII left as it is.
  void onCloseReturn(engine::Node*, engine::Ref* data) {
    const game::JsonPtr json = game::NDKHelper::GetJsonFromObject(data);
    // Jansson allocates the text and leaves it to the caller, hence the free below. Without JSON
    // there is no text, and free accepts the null.
    char* text = json ? json_dumps(json.get(), JSON_COMPACT) : nullptr;
    received = text ? text : "null";
    std::free(text);
  }

  // Unset until the selector is called. A call without JSON data stores the text "null", so the
  // two cases stay apart.
  std::optional<std::string> received;
};

// Does not keep the layer alive: once the layer is destroyed, this tests false and selectorData
// answers null.
engine::Weak<ProbeLayer> probe;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_zorvik_glimmora_BridgeProbe_send(JNIEnv* env, jclass, jstring name,
                                                                 jstring parameters) {
  game::JsonPtr json;
  // Null parameters and text that does not parse both leave json null, and the message is still
  // sent.
  if (parameters) json.reset(json_loads(toUtf8(env, parameters).c_str(), 0, nullptr));
  const auto objects = game::NDKHelper::GetObjectFromJson(json.get());
  game::SendMessageWithParams(toUtf8(env, name), objects.get());
}

JNIEXPORT jboolean JNICALL Java_com_zorvik_glimmora_BridgeProbe_hasStaticMethod(JNIEnv* env, jclass,
                                                                                jstring className,
                                                                                jstring method) {
  // The signature is part of the lookup: a method of that name with other parameters does not
  // count as found.
  const auto found = engine::jni::findStaticMethod(toUtf8(env, className), toUtf8(env, method),
                                                   engine::jni::kStringArgumentSignature);
  return found ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_zorvik_glimmora_BridgeProbe_startScene(JNIEnv*, jclass) {
  auto& director = engine::Director::instance();
  // The old scene goes before the new one runs, so each start begins with a fresh layer that has
  // received nothing.
  director.reset();
  auto scene = engine::Scene::create();
  auto layer = engine::make<ProbeLayer>();
  scene->addChild(layer);
  director.runWithScene(scene);
  // Selectors are registered with a raw layer pointer. Emptying the group first keeps an earlier
  // start's registration from staying beside the new one.
  game::NDKHelper::RemoveSelectorsInGroup("AdSelectors");
  game::NDKHelper::AddSelector("AdSelectors", "onCloseReturn", &ProbeLayer::onCloseReturn, layer.get());
  probe = layer.get();
}

JNIEXPORT void JNICALL Java_com_zorvik_glimmora_BridgeProbe_stepFrame(JNIEnv*, jclass) {
  engine::Director::instance().mainLoop();
}

JNIEXPORT jstring JNICALL Java_com_zorvik_glimmora_BridgeProbe_selectorData(JNIEnv* env, jclass) {
  // Reading does not clear the data: later calls return the same text until another selector call
  // or a new scene.
  if (!probe || !probe->received) return nullptr;
  return toJavaString(env, *probe->received);
}

}  // extern "C"
