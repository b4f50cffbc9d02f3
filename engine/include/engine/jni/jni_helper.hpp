#pragma once

#include <functional>
#include <string>
#include <string_view>

// Calls from native code into static Java methods that take one string and
// return nothing. When a JVM has loaded this library (see java_vm.hpp) the
// lookup is real JNI; in a process without a JVM it finds the methods that the
// host provides in their place.
namespace engine::jni {

// The only signature that findStaticMethod resolves.
inline constexpr std::string_view kStringArgumentSignature = "(Ljava/lang/String;)V";

// Receives the argument as UTF-8.
using StringMethod = std::function<void(const std::string& text)>;

// The static method methodName of className (slash-separated, as in
// "com/example/Messages") with the given signature; empty when the class or the
// method is missing, or the signature is not kStringArgumentSignature.
// Under JNI the result holds a local reference to the class, freed with the
// last copy: use it on the calling thread only, and drop it before returning
// to Java.
StringMethod findStaticMethod(std::string_view className, std::string_view methodName, std::string_view signature);

// Makes fn the method that findStaticMethod finds in a process without a JVM;
// replaces an earlier one of the same class, name and signature. An empty fn
// withdraws it.
void provideStaticMethod(std::string_view className, std::string_view methodName, std::string_view signature,
                         StringMethod fn);

}  // namespace engine::jni
