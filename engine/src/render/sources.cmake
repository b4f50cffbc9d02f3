target_sources(glimmora_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/texture_cache.cpp)
