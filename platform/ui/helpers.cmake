# Dialog helpers the pages use: file dialogs, browse edits, resizing dialogs, display
# scaling, image strips, image buttons and the standard validation messages.
pelorn_add(UI
  SOURCES FileDlg.cpp BrowseEdit.cpp ResizingDialog.cpp AppScale.cpp PngImage.cpp
          StandardMessages.cpp ImageButton.cpp
  HEADERS FileDlg.h BrowseEdit.h ResizingDialog.h AppScale.h PngImage.h StandardMessages.h
          ImageButton.h
)
