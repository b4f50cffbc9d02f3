target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GamePlaySceneHandSpa.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandSpaStages.cpp)
