target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Activities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePlaySceneSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelUp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Photo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneFurniture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneInput.cpp)
