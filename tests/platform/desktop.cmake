# The autostart entry test reads the written entry back with GLib's desktop-entry reader.
target_link_libraries(pelorn_platform_tests PRIVATE PkgConfig::GLIB)
