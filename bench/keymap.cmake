# LoadKeymapFile of a 500-binding file beside GLib's GKeyFile and a plain CIniFile read.
pelorn_add_bench(bench_keymap SOURCES KeymapBench.cpp LIBS PkgConfig::GLIB)
