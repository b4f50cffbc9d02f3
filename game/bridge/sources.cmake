target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/JsonConversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NDKHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReceiveMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SendMessageWithParams.cpp)
