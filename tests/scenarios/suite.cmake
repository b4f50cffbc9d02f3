# Scenario tests: the game played from automation scripts and read back from its
# trace, in the binary (the harness in support/) or in this process.
add_executable(scenario_tests)
file(GLOB GLIMMORA_SCENARIO_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(scenario_tests PRIVATE ${GLIMMORA_SCENARIO_SOURCES})
target_include_directories(scenario_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
# SDL for the window tests, which push the desktop's own events.
target_link_libraries(scenario_tests PRIVATE glimmora_game glimmora_test_support PkgConfig::SDL2 ZLIB::ZLIB GTest::gtest
                      GTest::gtest_main)
target_compile_definitions(scenario_tests PRIVATE
  GLIMMORA_ASSET_DIR="${GLIMMORA_ASSET_DIR}"
  GLIMMORA_DOCS_DIR="${PROJECT_SOURCE_DIR}/docs"
  GLIMMORA_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/../data")
if(TARGET glimmora_assets)
  add_dependencies(scenario_tests glimmora_assets)
endif()
gtest_discover_tests(scenario_tests DISCOVERY_TIMEOUT 60)
