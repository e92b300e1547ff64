pelorn_add_fuzz(url_encode SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/UrlEncodeFuzz.cpp)
pelorn_add_fuzz(web_search_list SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/WebSearchListFuzz.cpp)
