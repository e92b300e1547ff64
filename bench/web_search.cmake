# url_encode beside libcurl's and Qt's percent-encoders and a plain copy of the input.
find_package(CURL REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core)
pelorn_add_bench(bench_web_search SOURCES UrlEncodeBench.cpp LIBS CURL::libcurl Qt6::Core)
