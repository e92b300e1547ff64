# Scheme files and export files from outside: colour texts, the export index, the import.
pelorn_add_fuzz(scheme_files SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SchemeFileFuzz.cpp)
# The scheme folder as the list reads it at start, with the upgrade it may make.
pelorn_add_fuzz(scheme_folder SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SchemeFolderFuzz.cpp)
