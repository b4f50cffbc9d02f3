#pragma once

#include "engine/jni/java_vm.hpp"
#include "engine/jni/jni_helper.hpp"

namespace engine::jni {

// The JNI lookup behind findStaticMethod; Java exceptions raised by the lookup
// or the call are cleared (a failed call is reported on standard error).
StringMethod findJavaStaticMethod(JNIEnv* env, std::string_view className, std::string_view methodName,
                                  std::string_view signature);

}  // namespace engine::jni
