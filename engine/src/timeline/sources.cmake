target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/node_kinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timeline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timeline_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timeline_parser.cpp)
