# The ini store beside SimpleIni, inih (INIReader) and GLib's GKeyFile.
pkg_check_modules(SIMPLEINI REQUIRED IMPORTED_TARGET simpleini)
pkg_check_modules(INIREADER REQUIRED IMPORTED_TARGET INIReader)
pelorn_add_bench(bench_ini SOURCES IniBench.cpp LIBS PkgConfig::SIMPLEINI PkgConfig::INIREADER PkgConfig::GLIB)
