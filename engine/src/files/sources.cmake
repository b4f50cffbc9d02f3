target_sources(glimmora_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/data_dir_lock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_utils.cpp)
