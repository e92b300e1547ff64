#pragma once
// CMenu: a popup menu held as data (items with type, state, identifier, text and submenu),
// loaded from a menu template of the resource module or built by hand, and shown at a
// point. Shown with TPM_RETURNCMD it returns the chosen command (0 for none); otherwise the
// command goes to the owner window as WM_COMMAND.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/WinTypes.h>

class CWnd;
class CMenu;
// A popup menu as a handle: the menu object itself (null: none).
using HMENU = CMenu*;
using ULONG_PTR = std::uintptr_t;


inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_DEFAULT = 0x1000;
inline constexpr UINT MF_HILITE = 0x0080;
// Item types besides plain text (MFT_STRING 0) and the separator; the menu keeps them and
// copies them, a shown menu draws them as text items.
inline constexpr UINT MFT_STRING = 0x0000;
inline constexpr UINT MFT_BITMAP = 0x0004;
inline constexpr UINT MFT_MENUBARBREAK = 0x0020;
inline constexpr UINT MFT_MENUBREAK = 0x0040;
inline constexpr UINT MFT_OWNERDRAW = 0x0100;
inline constexpr UINT MFT_RADIOCHECK = 0x0200;
inline constexpr UINT MFT_SEPARATOR = MF_SEPARATOR;
inline constexpr UINT MFT_RIGHTORDER = 0x2000;
inline constexpr UINT MFT_RIGHTJUSTIFY = 0x4000;
inline constexpr UINT kMenuTypeMask = MFT_BITMAP | MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW |
                                      MFT_RADIOCHECK | MFT_SEPARATOR | MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
inline constexpr UINT kMenuStateMask = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;
// MENUITEMINFO mask bits.
inline constexpr UINT MIIM_STATE = 0x0001;
inline constexpr UINT MIIM_ID = 0x0002;
inline constexpr UINT MIIM_SUBMENU = 0x0004;
inline constexpr UINT MIIM_DATA = 0x0020;
inline constexpr UINT MIIM_STRING = 0x0040;
inline constexpr UINT MIIM_FTYPE = 0x0100;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// The pointer's position on the screen (where a context menu opens); FALSE for a null point.
PELORN_API BOOL GetCursorPos(POINT* point);

// One item as GetMenuItemInfo reads it and InsertMenuItem takes it; fMask says which
// members count.
struct MENUITEMINFO {
  UINT fMask = 0;
  UINT fType = MFT_STRING;
  UINT fState = 0;
  UINT wID = 0;
  HMENU hSubMenu = nullptr;  // read: the item's submenu (owned by the menu); insert: taken over
  ULONG_PTR dwItemData = 0;
  std::u16string text;
  UINT cch = 0;  // read: the most characters of text to return (0: all)
};

class PELORN_API CMenu {
 public:
  struct Item {
    UINT flags = MF_STRING;  // MF_SEPARATOR / MF_POPUP and the state bits
    UINT id = 0;
    std::u16string text;
    std::unique_ptr<CMenu> submenu;
    ULONG_PTR data = 0;  // the item data the host attached
  };

  CMenu();
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // Empties the menu; TRUE.
  BOOL CreatePopupMenu();
  // Copies menu template `nIDResource`; FALSE when the resource module has none.
  BOOL LoadMenu(UINT nIDResource);
  // Copies items of a template.
  void LoadItems(const std::vector<ResourceMenuItem>& items);
  void DestroyMenu();

  // Appends a command, a separator, or (MF_POPUP) a submenu taken over from `pSubMenu`.
  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const std::u16string& text = u"",
                  CMenu* pSubMenu = nullptr);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0,
                  const std::u16string& text = u"", CMenu* pSubMenu = nullptr);
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return DeleteMenu(nPosition, nFlags); }
  // Previous state (MF_GRAYED / MF_CHECKED bits), or -1 when the item does not exist.
  int EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  int CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const std::u16string& text);
  UINT GetMenuState(UINT nID, UINT nFlags) const;  // 0xFFFFFFFF when missing
  int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
  UINT GetMenuItemID(int nPos) const;  // 0 for a separator, -1 for a submenu
  int GetMenuString(UINT nIDItem, std::u16string& text, UINT nFlags) const;
  CMenu* GetSubMenu(int nPos) const;
  const std::vector<Item>& Items() const { return m_items; }
  // Reads an item (by position or by command); FALSE when there is none.
  BOOL GetMenuItemInfo(UINT nItem, BOOL bByPosition, MENUITEMINFO* pInfo) const;
  // Inserts an item before `nItem` (by position, clamped to the end, or before a command);
  // a submenu given is taken over (its items move here). FALSE for a null info.
  BOOL InsertMenuItem(UINT nItem, BOOL bByPosition, MENUITEMINFO* pInfo);
  // Sets the item data of an item; FALSE when there is none.
  BOOL SetMenuItemData(UINT nItem, BOOL bByPosition, ULONG_PTR data);

  // Shows the menu at a screen point (x, y) for `pWnd`. With TPM_RETURNCMD returns the
  // chosen command, 0 when dismissed; otherwise posts WM_COMMAND to `pWnd` and returns
  // TRUE when something was chosen.
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

 private:
  Item* Find(UINT nID, UINT nFlags, CMenu** owner = nullptr);
  const Item* Find(UINT nID, UINT nFlags) const;
  std::vector<Item> m_items;
};
