target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frame_runner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gesture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_parser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace_fields.cpp)
