# The View page, its template and texts.
pelorn_add(UI
  SOURCES OptsViewPage.cpp OptsViewPageTemplate.cpp
  HEADERS OptsViewPage.h
)
