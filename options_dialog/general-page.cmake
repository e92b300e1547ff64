# The General page, its template and texts, the tip list, and what the pages share: the path
# rules and key filter (General, Log) and the lists filled from strings (General, Keyboard and
# mouse, View).
pelorn_add(CORE
  SOURCES OptionsPathRules.cpp
  HEADERS OptionsPathRules.h
)
pelorn_add(UI
  SOURCES OptsGeneralPage.cpp OptsGeneralPageTemplate.cpp ToolTipListCtrl.cpp
          PathCharFilter.cpp PathCharFilter.h StringList.cpp StringList.h
  HEADERS OptsGeneralPage.h ToolTipListCtrl.h
)
