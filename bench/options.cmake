# Load and Save of the option record beside Qt's QSettings on the same ini file (Qt Core is a
# dependency of this benchmark only, never of the core library).
find_package(Qt6 REQUIRED COMPONENTS Core)
pelorn_add_bench(bench_options SOURCES OptionsBench.cpp LIBS Qt6::Core)
