# Refresh of a 1,000-file scheme folder beside GLib's GKeyFile reading the same files.
pelorn_add_bench(bench_colour_schemes SOURCES ColourSchemesBench.cpp LIBS PkgConfig::GLIB)
