# The languages the locale asks for and the placeholders a translation must keep.
pelorn_add_fuzz(locale_languages SOURCES ${CMAKE_CURRENT_LIST_DIR}/LocaleLanguagesFuzz.cpp)
