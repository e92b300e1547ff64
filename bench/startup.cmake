# pelornctl as a whole process (start-up included) beside git reading a config file of its own.
pelorn_add_bench(bench_startup SOURCES StartupBench.cpp)
target_compile_definitions(bench_startup PRIVATE PELORNCTL_PATH="$<TARGET_FILE:pelornctl>")
add_dependencies(bench_startup pelornctl)
