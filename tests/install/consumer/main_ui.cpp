// A program outside the tree that links the installed widgets library and uses one of its
// classes, so the link of the exported symbols is proven.
#include <pelorn/PelornUi.h>

int main() {
  // The data-exchange rules need no window and no QApplication.
  int value = 0;
  if (!pelorn::ui::ParseExchangeInt(u" 42 ", value) || value != 42) return 1;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 101, u"&Open");
  return menu.GetMenuItemID(0) == 101 ? 0 : 1;
}
