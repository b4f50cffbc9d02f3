# The browser: one thread, the page's fetch for the network, the writable path
# kept in the browser's storage (IDBFS), new tabs for links.
target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_storage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fetch_transfers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/new_tab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_visibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rename.cpp
  ${CMAKE_CURRENT_LIST_DIR}/threads.cpp)
# SDL's audio resumes the page's AudioContext on the first touch through
# runtime functions that sdl_audio_needs.js pulls in.
target_link_options(glimmora_engine PUBLIC -sFETCH=1 -lidbfs.js
  "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/sdl_audio_needs.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=glimmora_sdl_audio_needs)
