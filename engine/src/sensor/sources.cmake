target_sources(glimmora_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/accelerometer.cpp)
