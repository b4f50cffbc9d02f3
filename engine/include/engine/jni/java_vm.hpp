#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// The JVM side of the JNI helper; built only where a JDK's jni.h is found.
// Everything here runs on the thread that calls it; JNIEnv pointers never
// cross threads.
namespace engine::jni {

// Keeps the JVM that has loaded this library (called from JNI_OnLoad); null
// forgets it. The JVM outlives every use.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's environment, attaching the thread to the JVM when it is
// not yet attached; null without a JVM.
JNIEnv* threadEnv();

// Java strings are UTF-16; malformed input becomes U+FFFD either way.
// A null string gives "".
std::string toUtf8(JNIEnv* env, jstring text);
// A new local reference owned by the caller; null when the JVM is out of memory
// (the exception is cleared).
jstring toJavaString(JNIEnv* env, std::string_view utf8);

}  // namespace engine::jni
