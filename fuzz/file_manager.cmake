pelorn_add_fuzz(ignore_file SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/IgnoreFileFuzz.cpp)
pelorn_add_fuzz(file_item_block SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FileItemBlockFuzz.cpp)
# A whole listing in one shared block, as an out-of-process worker leaves it.
pelorn_add_fuzz(file_item_listing SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FileItemListingFuzz.cpp)
# The request texts the file list sends to its host, read as the host reads them.
pelorn_add_fuzz(file_manager_request SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FileManagerRequestFuzz.cpp)
