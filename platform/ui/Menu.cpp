/*
 * Builds, edits and shows a popup menu held as a tree: each item may own a nested CMenu, and
 * destroying the item destroys that menu. AppendMenu, InsertMenuItem and LoadItems add their items
 * through InsertMenu, while most reads and edits locate theirs with Find. The items are plain data
 * until TrackPopupMenu has Fill copy them into a temporary QMenu, whose actions carry the command
 * identifiers back. Pointers to items last only until their vector changes, but a submenu pointer
 * holds until its item is deleted.
 */
#include <pelorn/platform/ui/Menu.h>

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/Wnd.h>

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  const QPoint p = QCursor::pos();
  point->x = p.x();
  point->y = p.y();
  return TRUE;
}

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::CreatePopupMenu() {
  m_items.clear();
  return TRUE;
}

void CMenu::DestroyMenu() { m_items.clear(); }

// Adds to the items already here; LoadMenu does the clearing. Each level of the template is one
// level of recursion.
void CMenu::LoadItems(const std::vector<ResourceMenuItem>& items) {
  for (const ResourceMenuItem& r : items) {
    if (r.kind == ResourceMenuItem::Separator) {
      AppendMenu(MF_SEPARATOR);
    } else if (r.kind == ResourceMenuItem::Popup) {
      // A local menu is enough, because AppendMenu moves its items into the new item before `sub`
      // goes out of scope.
      CMenu sub;
      sub.LoadItems(r.children);
      AppendMenu(MF_POPUP, 0, AfxTranslateText(r.text), &sub);
    } else {
      AppendMenu(MF_STRING, r.id, AfxTranslateText(r.text));
    }
  }
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
  // The template is looked up before anything is cleared, so a missing one leaves the current
  // items in place.
  const auto* items = AfxFindMenu(nIDResource);
  if (!items) return FALSE;
  m_items.clear();
  LoadItems(*items);
  return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const std::u16string& text, CMenu* pSubMenu) {
  // MF_BYPOSITION is forced so that the item count is read as a position and not as a command
  // identifier.
  return InsertMenu(static_cast<UINT>(m_items.size()), nFlags | MF_BYPOSITION, nIDNewItem, text,
                    pSubMenu);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const std::u16string& text,
                       CMenu* pSubMenu) {
  // An insert by command looks only at this menu's own items, unlike Find, which also searches
  // submenus. When no command matches, the item goes to the end.
  size_t at = m_items.size();
  if (nFlags & MF_BYPOSITION) {
    at = std::min<size_t>(nPosition, m_items.size());
  } else {
    for (size_t i = 0; i < m_items.size(); ++i) {
      if (m_items[i].id == nPosition && !(m_items[i].flags & (MF_POPUP | MF_SEPARATOR))) {
        at = i;
        break;
      }
    }
  }
  Item item;
  // MF_BYPOSITION only says how to read `nPosition`, so it is not stored with the item's type and
  // state.
  item.flags = nFlags & ~MF_BYPOSITION;
  item.id = (nFlags & (MF_SEPARATOR | MF_POPUP)) ? 0 : nIDNewItem;
  item.text = text;
  if (nFlags & MF_POPUP) {
    // Fails before m_items is touched, so a popup without a menu adds nothing.
    if (!pSubMenu) return FALSE;
    item.submenu = std::make_unique<CMenu>();
    // Only the items move. The caller still owns the `pSubMenu` object, which is left empty and
    // can be filled again.
    item.submenu->m_items = std::move(pSubMenu->m_items);
    pSubMenu->m_items.clear();
  }
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return TRUE;
}

BOOL CMenu::GetMenuItemInfo(UINT nItem, BOOL bByPosition, MENUITEMINFO* pInfo) const {
  const Item* item = Find(nItem, bByPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (!item || !pInfo) return FALSE;
  // Only members named in fMask are written; the others keep what the caller had in them. The type
  // mask leaves out MF_POPUP, so a submenu shows through hSubMenu and not through fType.
  if (pInfo->fMask & MIIM_FTYPE) pInfo->fType = item->flags & kMenuTypeMask;
  if (pInfo->fMask & MIIM_STATE) pInfo->fState = item->flags & kMenuStateMask;
  if (pInfo->fMask & MIIM_ID) pInfo->wID = item->id;
  if (pInfo->fMask & MIIM_SUBMENU) pInfo->hSubMenu = item->submenu.get();
  if (pInfo->fMask & MIIM_DATA) pInfo->dwItemData = item->data;
  if (pInfo->fMask & MIIM_STRING) {
    pInfo->text = item->text;
    // With cch 2, the text "Open" comes back as "Op"; the stored item keeps its full text.
    if (pInfo->cch > 0 && pInfo->text.size() > pInfo->cch) pInfo->text.resize(pInfo->cch);
  }
  return TRUE;
}

BOOL CMenu::InsertMenuItem(UINT nItem, BOOL bByPosition, MENUITEMINFO* pInfo) {
  if (!pInfo) return FALSE;
  UINT flags = bByPosition ? MF_BYPOSITION : MF_BYCOMMAND;
  if (pInfo->fMask & MIIM_FTYPE) flags |= pInfo->fType & kMenuTypeMask;
  if (pInfo->fMask & MIIM_STATE) flags |= pInfo->fState & kMenuStateMask;
  // Both the mask bit and a handle are needed. With the bit alone the item is inserted as a plain
  // one.
  const bool popup = (pInfo->fMask & MIIM_SUBMENU) && pInfo->hSubMenu;
  if (popup) flags |= MF_POPUP;
  const UINT id = (pInfo->fMask & MIIM_ID) ? pInfo->wID : 0;
  const std::u16string text = (pInfo->fMask & MIIM_STRING) ? pInfo->text : std::u16string();
  // Where it lands: the position asked for, or before the command's item.
  size_t at = m_items.size();
  if (bByPosition) at = std::min<size_t>(nItem, m_items.size());
  else
    for (size_t i = 0; i < m_items.size(); ++i)
      if (m_items[i].id == nItem && !(m_items[i].flags & (MF_POPUP | MF_SEPARATOR))) {
        at = i;
        break;
      }
  // The place found above is passed as a position, so InsertMenu puts the item exactly at `at` and
  // the lines below can index it. InsertMenu stores 0 as the identifier of a popup, which is why
  // the identifier is set again afterwards.
  if (!InsertMenu(static_cast<UINT>(at), (flags & ~MF_BYCOMMAND) | MF_BYPOSITION, id, text,
                  popup ? pInfo->hSubMenu : nullptr))
    return FALSE;
  // A submenu item keeps its identifier too.
  m_items[at].id = id;
  if (pInfo->fMask & MIIM_DATA) m_items[at].data = pInfo->dwItemData;
  return TRUE;
}

BOOL CMenu::SetMenuItemData(UINT nItem, BOOL bByPosition, ULONG_PTR data) {
  Item* item = Find(nItem, bByPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (!item) return FALSE;
  item->data = data;
  return TRUE;
}

// A position counts only within this menu. A command is searched depth first and the first match
// wins; an item with a submenu is never matched by its own identifier. `owner` receives the menu
// whose vector holds the item, which may be a nested one.
CMenu::Item* CMenu::Find(UINT nID, UINT nFlags, CMenu** owner) {
  if (nFlags & MF_BYPOSITION) {
    if (owner) *owner = this;
    return nID < m_items.size() ? &m_items[nID] : nullptr;
  }
  for (Item& item : m_items) {
    if (item.submenu) {
      if (Item* found = item.submenu->Find(nID, nFlags, owner)) return found;
    } else if (!(item.flags & MF_SEPARATOR) && item.id == nID) {
      if (owner) *owner = this;
      return &item;
    }
  }
  return nullptr;
}

const CMenu::Item* CMenu::Find(UINT nID, UINT nFlags) const {
  return const_cast<CMenu*>(this)->Find(nID, nFlags, nullptr);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  CMenu* owner = nullptr;
  Item* item = Find(nPosition, nFlags, &owner);
  if (!item) return FALSE;
  // The item may sit in a submenu, so it is erased from the vector of its owner. The pointer
  // difference gives its index there.
  owner->m_items.erase(owner->m_items.begin() + (item - owner->m_items.data()));
  return TRUE;
}

int CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  // `nEnable` carries both the way to look the item up and the new state. MF_ENABLED is 0, so it
  // clears both bits: flags 0x0009 (checked and grayed) become 0x0008, and 1 is returned.
  Item* item = Find(nIDEnableItem, nEnable, nullptr);
  if (!item) return -1;
  const int old = static_cast<int>(item->flags & (MF_GRAYED | MF_DISABLED));
  item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
  return old;
}

int CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  Item* item = Find(nIDCheckItem, nCheck, nullptr);
  if (!item) return -1;
  const int old = static_cast<int>(item->flags & MF_CHECKED);
  item->flags = (item->flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
  return old;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const std::u16string& text) {
  Item* item = Find(nPosition, nFlags, nullptr);
  if (!item || item->submenu) return FALSE;
  // The flags are replaced as a whole, so a check mark or grayed state not passed again is lost.
  // The attached item data stays.
  item->flags = nFlags & ~MF_BYPOSITION;
  item->id = nIDNewItem;
  item->text = text;
  return TRUE;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  const Item* item = Find(nID, nFlags);
  // The missing value has every bit set, so compare against it before testing single state bits.
  return item ? item->flags : 0xFFFFFFFFu;
}

UINT CMenu::GetMenuItemID(int nPos) const {
  if (nPos < 0 || nPos >= GetMenuItemCount()) return static_cast<UINT>(-1);
  const Item& item = m_items[static_cast<size_t>(nPos)];
  if (item.submenu) return static_cast<UINT>(-1);
  return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

int CMenu::GetMenuString(UINT nIDItem, std::u16string& text, UINT nFlags) const {
  const Item* item = Find(nIDItem, nFlags);
  // A missing item empties `text` and returns 0, the same answer as for an item without text.
  text = item ? item->text : std::u16string();
  return static_cast<int>(text.size());
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  if (nPos < 0 || nPos >= GetMenuItemCount()) return nullptr;
  return m_items[static_cast<size_t>(nPos)].submenu.get();
}

namespace {
void Fill(QMenu* target, const CMenu& menu) {
  for (const CMenu::Item& item : menu.Items()) {
    if (item.flags & MF_SEPARATOR) {
      target->addSeparator();
      continue;
    }
    // Menu texts may carry a tab and an accelerator text after it.
    QString text = pelorn::ui::ToQString(item.text);
    if (item.submenu) {
      QMenu* sub = target->addMenu(text);
      sub->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
      Fill(sub, *item.submenu);
      continue;
    }
    QAction* action = target->addAction(text);
    action->setData(item.id);
    action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    if (item.flags & MF_CHECKED) {
      // Qt ignores setChecked on an action that is not checkable, so this must come first.
      action->setCheckable(true);
      action->setChecked(true);
    }
    if (item.flags & MF_DEFAULT) {
      QFont font = action->font();
      font.setBold(true);
      action->setFont(font);
    }
  }
}
}  // namespace

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) {
  QMenu menu(pWnd ? pWnd->GetSafeWidget() : nullptr);
  Fill(&menu, *this);
  // exec runs an event loop in which the owner's widget may be destroyed. The QPointer then turns
  // null, and the command is not posted.
  QPointer<QWidget> owner = pWnd ? pWnd->GetSafeWidget() : nullptr;
  QAction* chosen = menu.exec(QPoint(x, y));
  // Fill stored the identifier as the action's data. A dismissed menu gives 0, so a command with
  // identifier 0 cannot be told from no choice.
  const UINT id = chosen ? chosen->data().toUInt() : 0;
  if (nFlags & TPM_RETURNCMD) return static_cast<BOOL>(id);
  if (id != 0 && pWnd && owner) pWnd->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
  return id != 0 ? TRUE : FALSE;
}
