# The file list's natural sort, a whole listing, many ignore rules and a catastrophic ignore
# pattern, beside std::sort, ICU's and Qt's numeric collation, strverscmp, a C library floor
# and PCRE2 rule by rule.
find_package(Qt6 REQUIRED COMPONENTS Core)
pelorn_add_bench(bench_file_manager SOURCES FileListBench.cpp LIBS ICU::uc ICU::i18n Qt6::Core PkgConfig::PCRE2)
