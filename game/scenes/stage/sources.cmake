target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RubProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageCast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageDesk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepPlayer.cpp)
