# A 32 MiB download and upload through the SFTP host of the pane (one request per block,
# progress reported per block) against an sshd on 127.0.0.1, beside libssh's plain read and
# write loops on the same session and OpenSSH's sftp client (a connection of its own each time).
if(TARGET pelorn_sftp_host)
  pelorn_add_bench(bench_sftp SOURCES SftpBench.cpp ${PROJECT_SOURCE_DIR}/tests/sftp-host/SshdFixture.cpp
                   LIBS pelorn_sftp_host)
  target_include_directories(bench_sftp PRIVATE ${PROJECT_SOURCE_DIR}/tests/sftp-host)
  target_compile_definitions(bench_sftp PRIVATE
    SSHD_FIXTURE_SCRIPT="${PROJECT_SOURCE_DIR}/tests/sftp-host/sshd-fixture.sh")
endif()
