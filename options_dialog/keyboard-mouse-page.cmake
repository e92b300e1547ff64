# The Keyboard and mouse page, its template and texts.
pelorn_add(UI
  SOURCES OptsKeyboardMousePage.cpp OptsKeyboardMousePageTemplate.cpp
  HEADERS OptsKeyboardMousePage.h
)
