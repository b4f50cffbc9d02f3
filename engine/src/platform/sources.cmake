# SDL draws, plays and reads input on every platform; the desktop and the
# browser differ in the files of their own folder.
target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sdl/frame_pacer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/mixer_backend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/sdl_frame_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/sdl_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/sdl_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/text_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/text_metrics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/texture_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/threading.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/${GLIMMORA_PLATFORM}/sources.cmake)
