# Registry editor exports (pelornctl import-reg), the options file as Load and Save meet it,
# and the check of a hand-edited options file.
pelorn_add_fuzz(registry_export SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RegistryExportFuzz.cpp)
pelorn_add_fuzz(options_load SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/OptionsLoadFuzz.cpp)
pelorn_add_fuzz(options_check SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/OptionsCheckFuzz.cpp)
# The hive files as Load (policy values), LoadV5Registry and the oldest scheme folder read them.
pelorn_add_fuzz(hive_values SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/HiveValuesFuzz.cpp)
