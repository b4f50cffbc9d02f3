# The desktop host's side of the bridge, driven in this process with the director stepped by hand.
add_executable(host_tests)
file(GLOB GLIMMORA_HOST_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(host_tests PRIVATE ${GLIMMORA_HOST_TEST_SOURCES})
target_include_directories(host_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(host_tests PRIVATE glimmora_host_peer glimmora_test_support GTest::gtest GTest::gtest_main)
gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60)
