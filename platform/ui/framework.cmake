# The dialog framework: windows, dialogs, data exchange, property pages and sheets,
# controls, menus, accelerators, drop targets and idle processing.
pelorn_add(UI
  SOURCES HostWindow.cpp Wnd.cpp Dialog.cpp DataExchange.cpp DataExchangeRules.cpp
          PropertyPage.cpp PropertySheet.cpp KeyTranslation.cpp Idle.cpp
          Edit.cpp Button.cpp ComboBox.cpp SliderCtrl.cpp ProgressCtrl.cpp Static.cpp
          ImageList.cpp ListRows.cpp ListCtrl.cpp HeaderCtrl.cpp Menu.cpp DropTarget.cpp
          detail/WidgetBridge.cpp detail/DialogWindow.cpp detail/ListWidget.cpp detail/ModalOwner.cpp detail/ModalOwner.h
          detail/DialogFocus.cpp detail/DialogFocus.h detail/PageScrollArea.cpp detail/PageScrollArea.h
          detail/ControlNames.cpp detail/ControlNames.h detail/OneChoiceTable.cpp detail/OneChoiceTable.h
          detail/WidgetBridge.h detail/DialogWindow.h detail/ListWidget.h detail/ControlWidgets.h
  HEADERS WinTypes.h HostWindow.h Wnd.h Dialog.h DataExchange.h DataExchangeRules.h
          PropertyPage.h PropertySheet.h KeyTranslation.h Idle.h QtText.h
          Edit.h Button.h ComboBox.h SliderCtrl.h ProgressCtrl.h Static.h ImageList.h
          ListRows.h ListCtrl.h HeaderCtrl.h Menu.h DropTarget.h
)
# The property grid.
pelorn_add(UI
  SOURCES PropertyGridCtrl.cpp PropertyGridProperty.cpp
  HEADERS PropertyGridCtrl.h PropertyGridProperty.h
)
