# Fuzz targets, one per parser of outside input. In a normal build each is linked
# with a replay driver and ctest feeds it every file of its corpus (under the
# sanitizers when the build has them); with GLIMMORA_FUZZ (clang) they are real
# libFuzzer targets, run by scripts/fuzz.
set(GLIMMORA_FUZZ_TARGETS bridge feed scene_file particles script privacy_text settings)
set(GLIMMORA_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

foreach(name ${GLIMMORA_FUZZ_TARGETS})
  set(target fuzz_${name})
  add_executable(${target} ${GLIMMORA_FUZZ_DIR}/${target}.cpp)
  target_include_directories(${target} PRIVATE ${GLIMMORA_FUZZ_DIR} ${PROJECT_SOURCE_DIR}/engine/src)
  target_link_libraries(${target} PRIVATE glimmora_game)
  if(GLIMMORA_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${target} PRIVATE ${GLIMMORA_FUZZ_DIR}/replay_main.cpp)
    add_test(NAME FuzzCorpus.${name} COMMAND ${target} ${GLIMMORA_FUZZ_DIR}/corpus/${name})
  endif()
endforeach()
