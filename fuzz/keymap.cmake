# The key map load: file text to accelerator table, key action lists and hand-edit checks.
pelorn_add_fuzz(keymap SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/KeymapLoadFuzz.cpp)
