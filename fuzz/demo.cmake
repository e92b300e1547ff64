# The demo's --sftp [USER@]HOST[:PORT] text (a pure parser without Qt, built from its source).
pelorn_add_fuzz(sftp_target SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SftpTargetFuzz.cpp
                ${CMAKE_SOURCE_DIR}/apps/pelorn-demo/SftpTarget.cpp)
target_include_directories(fuzz_sftp_target PRIVATE ${CMAKE_SOURCE_DIR}/apps/pelorn-demo)
# A server's listing as the SFTP host takes it (built from its source; needs libssh's header only).
find_package(libssh CONFIG QUIET)
if(libssh_FOUND)
  pelorn_add_fuzz(sftp_listing SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SftpListingFuzz.cpp
                  ${CMAKE_SOURCE_DIR}/apps/sftp-host/SftpEntryAttributes.cpp)
  target_include_directories(fuzz_sftp_listing PRIVATE ${CMAKE_SOURCE_DIR}/apps/sftp-host
                             ${CMAKE_SOURCE_DIR}/apps/local-host)
endif()
# A server's login question as the SFTP host words it for the person (pure, no libssh).
pelorn_add_fuzz(login_question SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/LoginQuestionFuzz.cpp
                ${CMAKE_SOURCE_DIR}/apps/sftp-host/LoginQuestions.cpp LIBS ICU::uc)
target_include_directories(fuzz_login_question PRIVATE ${CMAKE_SOURCE_DIR}/apps/sftp-host)
