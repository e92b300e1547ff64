# The Security, Update and Advanced pages, their dialogs, the master-password flow and the
# options sheet opened by CGlobalOption::Configure; the sample content of the pages and dialogs.
pelorn_add(UI
  SOURCES OptsSecurityPage.cpp OptsSecSecreenLockDlg.cpp OptsHistoryClearDlg.cpp MasterPasswordDlg.cpp
          OptsUpdatePage.cpp OptsAdvancedPage.cpp CheckBoxProp.cpp OptsAdvTextEditorDlg.cpp
          OptionsPageTemplates.cpp OptionsPageImages.cpp GlobalOptionConfigure.cpp
  HEADERS OptionsDialogIds.h OptsSecurityPage.h OptsSecSecreenLockDlg.h OptsHistoryClearDlg.h
          MasterPasswordDlg.h OptsUpdatePage.h OptsAdvancedPage.h CheckBoxProp.h OptsAdvTextEditorDlg.h
  SAMPLES OptionsPageSamples.cpp
)
