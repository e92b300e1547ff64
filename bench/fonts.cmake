# Fixed-pitch font enumeration beside fontconfig's listing of monospaced faces.
pelorn_add_bench(bench_fonts SOURCES FontsBench.cpp LIBS PkgConfig::FONTCONFIG)
