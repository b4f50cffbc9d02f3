# libcurl for the network; ALSA only to hand its messages to the log (SDL plays through it).
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
target_link_libraries(glimmora_engine PRIVATE PkgConfig::CURL PkgConfig::ALSA)
target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/alsa_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/curl_transfers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_visibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rename.cpp
  ${CMAKE_CURRENT_LIST_DIR}/threads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xdg_open.cpp)
