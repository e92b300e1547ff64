# The themed window classes and the theme colours.
pelorn_add(CORE
  SOURCES ThemeColours.cpp
  HEADERS ThemeColours.h
)
pelorn_add(UI
  SOURCES ZrPropertySheet.cpp ZrThemeListCtrl.cpp ZrMsgWhenEmptyEdit.cpp ZrVisualManagerWindows.cpp
          ReadableStyle.cpp
  HEADERS ZrPropertySheet.h ZrThemeListCtrl.h ZrMsgWhenEmptyEdit.h ZrVisualManagerWindows.h
)
