# A hive of 80,000 values in one key (parse, import, pelornctl policy) beside GLib's GKeyFile
# on the same names and values.
pelorn_add_bench(bench_registry SOURCES RegistryBench.cpp LIBS PkgConfig::GLIB)
target_compile_definitions(bench_registry PRIVATE PELORNCTL_PATH="$<TARGET_FILE:pelornctl>")
add_dependencies(bench_registry pelornctl)
