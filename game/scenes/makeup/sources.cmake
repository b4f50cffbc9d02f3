target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GamePlaySceneMakeUp.cpp)
