# The file list's natural sort, a whole listing and a catastrophic ignore pattern, beside
# std::sort, ICU's and Qt's numeric collation, strverscmp and a C library floor.
find_package(Qt6 REQUIRED COMPONENTS Core)
pelorn_add_bench(bench_file_manager SOURCES FileListBench.cpp LIBS ICU::uc ICU::i18n Qt6::Core)
