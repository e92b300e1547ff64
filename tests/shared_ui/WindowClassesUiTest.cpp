// The popup menu copy and the common dockable pane.
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/shared_ui/CommonDockablePane.h>
#include <pelorn/shared_ui/PopupMenu.h>

#include "support/ui/UiDriver.h"

namespace {

// fMask names the fields that are filled in. A submenu is not among them, so a caller that sets
// hSubMenu must add MIIM_SUBMENU itself.
MENUITEMINFO Info(UINT type, UINT state, UINT id, const std::u16string& text, ULONG_PTR data = 0) {
  MENUITEMINFO info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_DATA;
  info.fType = type;
  info.fState = state;
  info.wID = id;
  info.text = text;
  info.dwItemData = data;
  return info;
}

// Looks the item up by position, not by command. A failed lookup is recorded, but the caller still
// gets the structure back.
MENUITEMINFO Read(const CMenu& menu, UINT position) {
  MENUITEMINFO info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_DATA | MIIM_SUBMENU;
  EXPECT_TRUE(menu.GetMenuItemInfo(position, TRUE, &info));
  return info;
}

TEST(PopupMenu, DeepCopyKeepsTextItemsSeparatorsAndSubmenus) {
  CMenu source;
  source.CreatePopupMenu();
  MENUITEMINFO open = Info(MFT_STRING, MF_CHECKED | MF_GRAYED, 100, u"&Open", 0x1234);
  source.InsertMenuItem(0, TRUE, &open);
  source.AppendMenu(MF_SEPARATOR);
  CMenu nested;
  nested.AppendMenu(MF_STRING, 200, u"Inner");
  MENUITEMINFO more = Info(MFT_STRING, 0, 0, u"More");
  more.fMask |= MIIM_SUBMENU;
  more.hSubMenu = &nested;
  source.InsertMenuItem(2, TRUE, &more);
  // Position 99 is past the end, so these items are appended after the first three.
  for (UINT type : {MFT_BITMAP, MFT_OWNERDRAW, MFT_RADIOCHECK, MFT_RIGHTJUSTIFY}) {
    MENUITEMINFO odd = Info(type, 0, 300 + type, u"odd");
    source.InsertMenuItem(99, TRUE, &odd);
  }
  MENUITEMINFO longText = Info(MFT_STRING, 0, 400, std::u16string(2000, u'x'));
  source.InsertMenuItem(99, TRUE, &longText);

  // The copy belongs to the caller, hence the unique_ptr.
  std::unique_ptr<CMenu> copy(CPopupMenu::DupPopupMenu(&source));
  ASSERT_NE(copy, nullptr);
  // Of the eight source items, the four of other types are left out, so the long text moves up to
  // position 3.
  ASSERT_EQ(copy->GetMenuItemCount(), 4);
  const MENUITEMINFO first = Read(*copy, 0);
  EXPECT_EQ(first.wID, 100u);
  EXPECT_EQ(first.fState, MF_CHECKED | MF_GRAYED);
  EXPECT_EQ(first.dwItemData, 0x1234u);
  EXPECT_EQ(first.text, u"&Open");
  EXPECT_EQ(Read(*copy, 1).fType, MFT_SEPARATOR);
  const MENUITEMINFO sub = Read(*copy, 2);
  ASSERT_NE(sub.hSubMenu, nullptr);
  // The submenu is copied as well: a different object with the same command in it.
  EXPECT_NE(sub.hSubMenu, source.GetSubMenu(2));
  EXPECT_EQ(sub.hSubMenu->GetMenuItemID(0), 200u);
  // The 2000 characters are cut to the limit.
  EXPECT_EQ(Read(*copy, 3).text.size(), CPopupMenu::kMaxItemText);
  // Changing the copy leaves the source alone.
  copy->EnableMenuItem(200, MF_GRAYED);
  copy->CheckMenuItem(100, MF_UNCHECKED);
  EXPECT_EQ(source.GetSubMenu(2)->GetMenuState(200, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_EQ(Read(source, 0).fState, MF_CHECKED | MF_GRAYED);
  EXPECT_EQ(CPopupMenu::DupPopupMenu(nullptr), nullptr);
}

TEST(PopupMenu, CopiesOneSubmenuOfAResource) {
  CResourceModule module;
  auto command = [](unsigned id, const char16_t* text) {
    ResourceMenuItem item;
    item.id = id;
    item.text = text;
    return item;
  };
  auto popup = [](const char16_t* text, std::vector<ResourceMenuItem> children) {
    ResourceMenuItem item;
    item.kind = ResourceMenuItem::Popup;
    item.text = text;
    item.children = std::move(children);
    return item;
  };
  ResourceMenuItem separator;
  separator.kind = ResourceMenuItem::Separator;
  // Index 1 selects "List", whose three entries are a command, a separator and a command. Choosing
  // "File" by mistake would give only one.
  module.AddMenu(9375, {popup(u"File", {command(1, u"One")}),
                        popup(u"List", {command(32905, u"&Refresh"), separator, command(32910, u"&Stop")})});
  AfxSetResourceModule(&module);
  CPopupMenu menu(9375, 1);
  ASSERT_EQ(menu.GetMenuItemCount(), 3);
  EXPECT_EQ(menu.GetMenuItemID(0), 32905u);
  EXPECT_EQ(menu.GetMenuItemID(2), 32910u);
  // A submenu index or a menu number that does not exist gives an empty menu.
  EXPECT_EQ(CPopupMenu(9375, 5).GetMenuItemCount(), 0);
  EXPECT_EQ(CPopupMenu(9376, 0).GetMenuItemCount(), 0);
  // `module` is a local object, so its registration has to end before it does.
  AfxSetResourceModule(nullptr);
}

TEST(CommonDockablePane, MinimumSizeOneSideAtATime) {
  // Declared first and so destroyed last, after the parent and the pane that use it.
  QWidget host;
  CWnd parent;
  parent.Attach(&host);
  CCommonDockablePane pane;
  // Before Create there is no window, and both calls simply answer false.
  EXPECT_FALSE(pane.IsPaneViewOn());
  EXPECT_FALSE(pane.MoveToMinWindow());
  ASSERT_TRUE(pane.Create(u"Files", &parent, 5000));
  pane.MoveWindow(RECT{10, 20, 40, 50});
  // The widget's own minimum could hold it above 30 by 30, so it is lowered and the move is made
  // again.
  pane.GetSafeWidget()->setMinimumSize(1, 1);
  auto size = [&] {
    RECT r;
    pane.GetWindowRect(&r);
    return std::pair{r.right - r.left, r.bottom - r.top};
  };
  pane.MoveWindow(RECT{10, 20, 40, 50});
  ASSERT_EQ(size(), (std::pair<LONG, LONG>{30, 30}));
  // Each call corrects one side and returns true: 30 by 30 becomes 40 by 30, then 40 by 40. The
  // top left corner stays at 10, 20.
  EXPECT_TRUE(pane.MoveToMinWindow());
  EXPECT_EQ(size(), (std::pair<LONG, LONG>{40, 30}));
  EXPECT_TRUE(pane.MoveToMinWindow());
  EXPECT_EQ(size(), (std::pair<LONG, LONG>{40, 40}));
  RECT r;
  pane.GetWindowRect(&r);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  pane.MoveWindow(RECT{0, 0, 50, 50});
  // 50 by 50 is already above the minimum on both sides, so nothing changes and the answer is
  // false.
  EXPECT_FALSE(pane.MoveToMinWindow());
  EXPECT_EQ(pane.GetUserHeight(), 0);
  // Creating and moving the pane does not turn its view on; ShowWindow does.
  EXPECT_FALSE(pane.IsPaneViewOn());
  pane.ShowWindow(SW_SHOW);
  EXPECT_TRUE(pane.IsPaneViewOn());
}

}  // namespace
