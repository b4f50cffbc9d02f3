target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Animations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostFlow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Music.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loadAd.cpp)
