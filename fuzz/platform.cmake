# Readers of outside files in platform/: ini text and registry export text.
pelorn_add_fuzz(ini_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/IniReaderFuzz.cpp)
pelorn_add_fuzz(registry_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegistryTextFuzz.cpp)
pelorn_add_fuzz(command_line SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandLineFuzz.cpp)
# Protected passwords (both schemes, and a session file's entries) and the protection key files.
pelorn_add_fuzz(protected_value SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProtectedValueFuzz.cpp)
pelorn_add_fuzz(protection_key_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProtectionKeyFileFuzz.cpp)
