# The Log page, its template and texts.
pelorn_add(UI
  SOURCES OptsLogPage.cpp OptsLogPageTemplate.cpp
  HEADERS OptsLogPage.h
)
