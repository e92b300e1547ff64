# The quick command and key customisation dialog (template 404), the quick command wrapper
# around it, the icon preview button and the image strip it shows.
pelorn_add(UI
  SOURCES KeyCustomizeDlg.cpp QuickCommandDlg.cpp CustomButton.cpp KeyCustomizeDlgTemplate.cpp
          QuickButtonImages.cpp
  HEADERS KeyCustomizeDlg.h QuickCommandDlg.h CustomButton.h KeyCustomizeDialogIds.h
)
