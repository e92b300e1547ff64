# The General page, its template and texts, the tip list and the path rules it shares with
# the Log page.
pelorn_add(CORE
  SOURCES OptionsPathRules.cpp
  HEADERS OptionsPathRules.h
)
pelorn_add(UI
  SOURCES OptsGeneralPage.cpp OptsGeneralPageTemplate.cpp ToolTipListCtrl.cpp
          PathCharFilter.cpp PathCharFilter.h
  HEADERS OptsGeneralPage.h ToolTipListCtrl.h
)
