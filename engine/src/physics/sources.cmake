target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/physics_body.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world.cpp)
