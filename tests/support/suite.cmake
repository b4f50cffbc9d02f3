# The scenario harness: runs the glimmora binary under a script and reads its trace.
add_library(glimmora_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/scenario.cpp)
target_include_directories(glimmora_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(glimmora_test_support PUBLIC PkgConfig::JANSSON GTest::gtest)
target_compile_definitions(glimmora_test_support PRIVATE GLIMMORA_BINARY="$<TARGET_FILE:glimmora>")
add_dependencies(glimmora_test_support glimmora)
target_link_libraries(engine_tests PRIVATE glimmora_test_support)
