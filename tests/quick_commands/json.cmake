# The record tests read the JSON text back with jsoncpp itself.
target_link_libraries(pelorn_quick_commands_tests PRIVATE PkgConfig::JSONCPP)
