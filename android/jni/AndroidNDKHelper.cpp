// Native methods of com.zorvik.glimmora.AndroidNDKHelper.

#include <jni.h>

#include "engine/jni/java_vm.hpp"
#include "game/bridge/ReceiveMessage.hpp"

// Called by the host side on the engine's main thread with one envelope.
extern "C" JNIEXPORT void JNICALL Java_com_zorvik_glimmora_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env,
                                                                                                jobject,
                                                                                                jstring json) {
  game::receiveMessage(engine::jni::toUtf8(env, json));
}
