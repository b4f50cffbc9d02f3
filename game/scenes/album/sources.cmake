target_sources(glimmora_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PhotoAlbum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/album.cpp)
