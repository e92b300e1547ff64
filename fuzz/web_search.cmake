pelorn_add_fuzz(url_encode SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/UrlEncodeFuzz.cpp)
