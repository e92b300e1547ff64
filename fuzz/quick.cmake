# Quick command JSON text, key-combination text and quick button set files.
pelorn_add_fuzz(quick_deserialize SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/QuickCommandFuzz.cpp)
pelorn_add_fuzz(key_text SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/KeyTextFuzz.cpp)
pelorn_add_fuzz(quick_button_set SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/QuickButtonSetFuzz.cpp)
