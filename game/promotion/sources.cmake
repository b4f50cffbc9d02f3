target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BigBannerPromotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExitPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoreAppPromotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParentGate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Promotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PromotionAddresses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exitMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainAd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zorvikPolicy.cpp)
