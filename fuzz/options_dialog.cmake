# What a person types into the options pages, and the master password's verifier file.
pelorn_add_fuzz(options_page_text SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/OptionsPageTextFuzz.cpp)
pelorn_add_fuzz(master_password_file SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MasterPasswordFileFuzz.cpp)
