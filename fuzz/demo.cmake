# The demo's --sftp USER@HOST[:PORT] text (a pure parser without Qt, built from its source).
pelorn_add_fuzz(sftp_target SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SftpTargetFuzz.cpp
                ${CMAKE_SOURCE_DIR}/apps/pelorn-demo/SftpTarget.cpp)
target_include_directories(fuzz_sftp_target PRIVATE ${CMAKE_SOURCE_DIR}/apps/pelorn-demo)
