target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeInit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Policy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchPaths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Splash.cpp)
