/*
 * Gives native code a JNIEnv for the current thread and turns a static Java method into a callable
 * taking UTF-8 text. setJavaVM() must come first, since threadEnv() returns null without a VM.
 * Strings cross as UTF-16, because JNI's own UTF functions use a modified UTF-8.
 */
#include "engine/jni/java_vm.hpp"

#include <memory>

#include "engine/jni/utf16.hpp"
#include "jni/java_method.hpp"

namespace engine::jni {
namespace {

JavaVM* vm_ = nullptr;

// Deletes a local reference when the last holder lets go.
class LocalRef {
 public:
  LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  ~LocalRef() { env_->DeleteLocalRef(object_); }
  jobject get() const { return object_; }

 private:
  JNIEnv* env_;
  jobject object_;
};

}  // namespace

void setJavaVM(JavaVM* vm) { vm_ = vm; }
JavaVM* javaVM() { return vm_; }

JNIEnv* threadEnv() {
  if (!vm_) return nullptr;
  void* env = nullptr;
  const jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
  if (status == JNI_OK) return static_cast<JNIEnv*>(env);
  // Only a thread the VM does not know yet is worth attaching; other failures give null.
  if (status != JNI_EDETACHED) return nullptr;
  if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

std::string toUtf8(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  static_assert(sizeof(jchar) == sizeof(char16_t));
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}

jstring toJavaString(JNIEnv* env, std::string_view utf8) {
  const std::u16string units = utf8ToUtf16(utf8);
  jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  // A failed NewString leaves an exception pending, and most JNI calls are not allowed until it is
  // cleared.
  if (!s) env->ExceptionClear();
  return s;
}

StringMethod findJavaStaticMethod(JNIEnv* env, std::string_view className, std::string_view methodName,
                                  std::string_view signature) {
  const jclass found = env->FindClass(std::string(className).c_str());
  if (!found) {
    env->ExceptionClear();
    return {};
  }
  // LocalRef cannot be copied, so copies of the callable share it through this pointer. Holding
  // the class also keeps the method ID valid.
  auto javaClass = std::make_shared<LocalRef>(env, found);
  const jmethodID method =
      env->GetStaticMethodID(found, std::string(methodName).c_str(), std::string(signature).c_str());
  if (!method) {
    env->ExceptionClear();
    return {};
  }
  // The captured env and local reference belong to the looking-up thread, so call and destroy the
  // result there.
  return [env, javaClass, method](const std::string& text) {
    const jstring argument = toJavaString(env, text);
    if (!argument) return;
    env->CallStaticVoidMethod(static_cast<jclass>(javaClass->get()), method, argument);
    // Prints the Java stack trace and clears the exception.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    // Otherwise the reference would last until control returns to Java, and repeated calls would
    // pile them up.
    env->DeleteLocalRef(argument);
  };
}

}  // namespace engine::jni
