target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/launch_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_stream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window.cpp)
