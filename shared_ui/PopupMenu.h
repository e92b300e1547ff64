#pragma once
// CPopupMenu: a context menu copied from one submenu of a menu resource, so that the copy
// can be changed (items disabled or checked) and shown without touching the resource.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Menu.h>

class PELORN_API CPopupMenu : public CMenu {
 public:
  // The submenu at `nSubMenu` of menu resource `nIDResource`; empty when either is missing.
  CPopupMenu(UINT nIDResource, int nSubMenu);
  ~CPopupMenu();

  // A deep copy of a popup menu: text items with their state, identifier, item data, text
  // (at most 1023 characters) and a copy of their submenu; separators; items of any other
  // type (bitmap, owner-drawn, text with extra type flags) are left out. Null for no menu;
  // the caller owns the result.
  static HMENU DupPopupMenu(HMENU hSource);

  // The most characters of an item's text that a copy keeps.
  static constexpr UINT kMaxItemText = 1023;
};
