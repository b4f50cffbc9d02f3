target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GamePlaySceneSpa.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpaStages.cpp)
