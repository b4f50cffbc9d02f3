target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_item_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particle_config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particle_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite.cpp)
