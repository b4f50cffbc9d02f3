# The JNI round trip: the bridge built into a shared library that a desktop JVM
# loads; the Java side checks messages in both directions.
find_package(Java COMPONENTS Development Runtime QUIET)
if(Java_FOUND AND TARGET JNI::JNI)
  include(UseJava)
  add_library(glimmora_jni_bridge_test SHARED
    ${PROJECT_SOURCE_DIR}/android/jni/AndroidNDKHelper.cpp
    ${PROJECT_SOURCE_DIR}/android/jni/LibraryLoad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bridge_probe.cpp)
  target_link_libraries(glimmora_jni_bridge_test PRIVATE glimmora_game)

  add_jar(glimmora_jni_bridge_test_java
    SOURCES
      ${PROJECT_SOURCE_DIR}/android/java/com/zorvik/glimmora/AndroidNDKHelper.java
      ${CMAKE_CURRENT_LIST_DIR}/java/com/zorvik/glimmora/BridgeProbe.java
      ${CMAKE_CURRENT_LIST_DIR}/java/com/zorvik/glimmora/BridgeRoundTrip.java
    OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/android)
  get_target_property(GLIMMORA_BRIDGE_JAR glimmora_jni_bridge_test_java JAR_FILE)

  add_test(NAME JniBridge.RoundTrip
    COMMAND ${Java_JAVA_EXECUTABLE}
      -Djava.library.path=$<TARGET_FILE_DIR:glimmora_jni_bridge_test>
      -cp ${GLIMMORA_BRIDGE_JAR} com.zorvik.glimmora.BridgeRoundTrip)
  set_tests_properties(JniBridge.RoundTrip PROPERTIES TIMEOUT 60)
  if(GLIMMORA_SANITIZE)
    # java itself is not instrumented: the sanitizer runtimes must be loaded
    # first, the JVM's own SIGSEGV handling left alone and its leaks ignored.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE GLIMMORA_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
      OUTPUT_VARIABLE GLIMMORA_UBSAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    set_tests_properties(JniBridge.RoundTrip PROPERTIES ENVIRONMENT
      "LD_PRELOAD=${GLIMMORA_ASAN_RUNTIME}:${GLIMMORA_UBSAN_RUNTIME};ASAN_OPTIONS=detect_leaks=0:handle_segv=0:abort_on_error=1")
  endif()
else()
  add_test(NAME JniBridge.RoundTrip
    COMMAND ${CMAKE_COMMAND} -E echo "JniBridge.RoundTrip skipped: no JDK installed (javac, java and jni.h)")
  set_tests_properties(JniBridge.RoundTrip PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: no JDK installed")
endif()
