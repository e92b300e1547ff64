# Load and Save of the option record beside Qt's QSettings on the same ini file (Qt Core is a
# dependency of this benchmark only, never of the core library).
find_package(Qt6 REQUIRED COMPONENTS Core)
pelorn_add_bench(bench_options SOURCES OptionsBench.cpp LIBS Qt6::Core)
# The same Load through the installed headers only, each round a cold read on both sides.
pelorn_add_bench(bench_options_public SOURCES OptionsPublicApiBench.cpp LIBS Qt6::Core)
