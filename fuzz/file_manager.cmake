pelorn_add_fuzz(ignore_file SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/IgnoreFileFuzz.cpp)
pelorn_add_fuzz(file_item_block SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FileItemBlockFuzz.cpp)
