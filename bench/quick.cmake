# Key-combination text beside QKeySequence, quick button set loading beside GKeyFile, and the
# quick command JSON reader beside jsoncpp alone.
find_package(Qt6 REQUIRED COMPONENTS Gui)
pelorn_add_bench(bench_quick SOURCES QuickBench.cpp
                 LIBS Qt6::Gui PkgConfig::GLIB PkgConfig::JSONCPP)
