/*
 * Finds static methods that take a string, either in the Java VM or among native functions
 * registered under the same class, method and signature. Where the build has JNI and the thread
 * gets an environment, the Java lookup is final: its failure does not lead on to the registered
 * functions.
 */
#include "engine/jni/jni_helper.hpp"

#include <map>
#include <tuple>

#if GLIMMORA_HAS_JNI
#include "jni/java_method.hpp"
#endif

namespace engine::jni {
namespace {

using MethodKey = std::tuple<std::string, std::string, std::string>;

std::map<MethodKey, StringMethod>& providedMethods() {
  static std::map<MethodKey, StringMethod> methods;
  return methods;
}

MethodKey keyOf(std::string_view className, std::string_view methodName, std::string_view signature) {
  return {std::string(className), std::string(methodName), std::string(signature)};
}

}  // namespace

StringMethod findStaticMethod(std::string_view className, std::string_view methodName, std::string_view signature) {
  if (signature != kStringArgumentSignature) return {};
#if GLIMMORA_HAS_JNI
  if (JNIEnv* env = threadEnv()) return findJavaStaticMethod(env, className, methodName, signature);
#endif
  const auto& methods = providedMethods();
  const auto it = methods.find(keyOf(className, methodName, signature));
  return it == methods.end() ? StringMethod{} : it->second;
}

// Registering a key again replaces the earlier function; an empty fn removes the entry.
void provideStaticMethod(std::string_view className, std::string_view methodName, std::string_view signature,
                         StringMethod fn) {
  auto key = keyOf(className, methodName, signature);
  if (fn) {
    providedMethods()[std::move(key)] = std::move(fn);
  } else {
    providedMethods().erase(key);
  }
}

}  // namespace engine::jni
