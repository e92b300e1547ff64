/*
 * Builds a popup menu by loading a menu resource, deep-copying one submenu and inserting the
 * copy's items into the object itself. DupPopupMenu does the copying and calls itself for nested
 * submenus.
 */
#include "PopupMenu.h"

#include <memory>

CPopupMenu::CPopupMenu(UINT nIDResource, int nSubMenu) {
  CMenu loaded;
  if (!loaded.LoadMenu(nIDResource)) return;
  CMenu* sub = loaded.GetSubMenu(nSubMenu);
  if (!sub) return;
  std::unique_ptr<CMenu> copy(DupPopupMenu(sub));
  if (!copy) return;
  // Take the copy's items over; the loaded menu goes with this scope.
  for (int i = 0; i < copy->GetMenuItemCount(); ++i) {
    MENUITEMINFO info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_STRING;
    copy->GetMenuItemInfo(static_cast<UINT>(i), TRUE, &info);
    InsertMenuItem(static_cast<UINT>(GetMenuItemCount()), TRUE, &info);
  }
}

CPopupMenu::~CPopupMenu() = default;

HMENU CPopupMenu::DupPopupMenu(HMENU hSource) {
  if (!hSource) return nullptr;
  auto result = std::make_unique<CMenu>();
  result->CreatePopupMenu();
  for (int i = 0; i < hSource->GetMenuItemCount(); ++i) {
    MENUITEMINFO info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_STRING;
    info.cch = kMaxItemText;
    if (!hSource->GetMenuItemInfo(static_cast<UINT>(i), TRUE, &info)) continue;
    // Counted in the new menu, not taken from i: when item 1 is skipped, item 2 must go to
    // position 1.
    const UINT position = static_cast<UINT>(result->GetMenuItemCount());
    // MFT_STRING is zero, so only an equality test can recognise it.
    if (info.fType == MFT_STRING) {
      // sub deletes the copied submenu at the end of this block, so the insertion must come before
      // that.
      std::unique_ptr<CMenu> sub(info.hSubMenu ? DupPopupMenu(info.hSubMenu) : nullptr);
      info.hSubMenu = sub.get();  // its items move into the new item
      result->InsertMenuItem(position, TRUE, &info);
    } else if (info.fType == MFT_SEPARATOR) {
      result->InsertMenu(position, MF_BYPOSITION | MF_SEPARATOR);
    }
  }
  return result.release();
}
