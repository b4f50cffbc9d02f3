target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/html_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_url.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_view.cpp)
