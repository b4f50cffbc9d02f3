target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivityScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IdleHint.cpp)
