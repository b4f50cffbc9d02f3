# Fuzz targets, one per parser of outside input. In a normal build each is linked
# with a replay driver and ctest feeds it every file of its corpus (under the
# sanitizers when the build has them); with GLIMMORA_FUZZ (clang) they are real
# libFuzzer targets, run by scripts/fuzz. Each fuzz_<name>.cpp is a target, with
# its seed corpus in corpus/<name>/.
set(GLIMMORA_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB GLIMMORA_FUZZ_SOURCES CONFIGURE_DEPENDS ${GLIMMORA_FUZZ_DIR}/fuzz_*.cpp)

foreach(source ${GLIMMORA_FUZZ_SOURCES})
  get_filename_component(target ${source} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" name ${target})
  add_executable(${target} ${source})
  target_include_directories(${target} PRIVATE ${GLIMMORA_FUZZ_DIR} ${PROJECT_SOURCE_DIR}/engine/src)
  target_link_libraries(${target} PRIVATE glimmora_game)
  if(GLIMMORA_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${target} PRIVATE ${GLIMMORA_FUZZ_DIR}/replay_main.cpp)
    add_test(NAME FuzzCorpus.${name} COMMAND ${target} ${GLIMMORA_FUZZ_DIR}/corpus/${name})
  endif()
endforeach()
