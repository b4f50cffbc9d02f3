target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frame_contents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_draws.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_header.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_costs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_capture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_cache.cpp)
