// Entry called by the JVM when it loads the native library.

#include <jni.h>

#include "engine/jni/java_vm.hpp"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::jni::setJavaVM(vm);
  return JNI_VERSION_1_6;
}
