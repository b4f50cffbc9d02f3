target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/silent_backend.cpp)
