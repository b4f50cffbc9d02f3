target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/jni_helper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf16.cpp)

# Real JNI only where a JDK provides jni.h; without it lookups find only the
# methods the host provides. JNI::JNI carries the headers, no library: the JVM
# that loads us supplies every JNI function through its tables.
find_package(JNI QUIET GLOBAL)
if(TARGET JNI::JNI)
  target_sources(glimmora_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/java_vm.cpp)
  target_link_libraries(glimmora_engine PUBLIC JNI::JNI)
  target_compile_definitions(glimmora_engine PRIVATE GLIMMORA_HAS_JNI=1)
endif()
