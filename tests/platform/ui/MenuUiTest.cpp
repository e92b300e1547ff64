// Menus from resource templates, their item states, and choosing a command at the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/Menu.h>

namespace {
// Registers a four-entry menu resource and checks the menu loaded from it by position and by
// command ID, then drives a hand-built popup with real key presses. The resource must be
// registered before LoadMenu asks for 9531, so the first test does both in that order. The second
// test needs no resource, but its key presses have to come from a timer, because TrackPopupMenu
// returns only once the popup has closed.
void RegisterTestMenu() {
  ResourceMenuItem popup{ResourceMenuItem::Popup, 0, u"&More", {{ResourceMenuItem::Command, 103, u"&Third", {}}}};
  AfxGetDefaultResourceModule().AddMenu(9531, {{ResourceMenuItem::Command, 101, u"&First", {}},
                                               {ResourceMenuItem::Separator, 0, u"", {}},
                                               {ResourceMenuItem::Command, 102, u"&Second", {}},
                                               popup});
}

TEST(Menu, LoadsATemplateWithTypesStatesAndSubmenus) {
  RegisterTestMenu();
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(9531));
  EXPECT_FALSE(CMenu().LoadMenu(9599));
  ASSERT_EQ(menu.GetMenuItemCount(), 4);
  EXPECT_EQ(menu.GetMenuItemID(0), 101u);
  EXPECT_EQ(menu.GetMenuItemID(1), 0u) << "separator";
  EXPECT_EQ(menu.GetMenuItemID(3), static_cast<UINT>(-1)) << "submenu";
  ASSERT_NE(menu.GetSubMenu(3), nullptr);
  std::u16string text;
  menu.GetMenuString(103, text, MF_BYCOMMAND);
  EXPECT_EQ(text, u"&Third");
  // Both calls return the state from before the change, hence the old values here and the new ones
  // from GetMenuState below. Command 103 sits inside the submenu, so a search by command has to go
  // down into popups.
  EXPECT_EQ(menu.EnableMenuItem(103, MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(menu.CheckMenuItem(101, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
  EXPECT_EQ(menu.GetMenuState(103, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  EXPECT_EQ(menu.GetMenuState(101, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(menu.EnableMenuItem(999, MF_GRAYED), -1);
  EXPECT_TRUE(menu.DeleteMenu(102, MF_BYCOMMAND));
  EXPECT_EQ(menu.GetMenuItemCount(), 3);
}

TEST(Menu, TrackPopupMenuReturnsTheCommandChosenWithTheKeyboard) {
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 201, u"&Open");
  menu.AppendMenu(MF_STRING | MF_GRAYED, 202, u"&Delete");
  menu.AppendMenu(MF_STRING, 203, u"&Rename");
  // Set before the popup opens, since the call below blocks; the timer then fires inside the
  // popup's own event loop.
  QTimer::singleShot(50, [] {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_R);  // the mnemonic of Rename
  });
  POINT at;
  ASSERT_TRUE(GetCursorPos(&at));
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, nullptr), 203);
  // Escape closes the popup with nothing chosen, which TPM_RETURNCMD reports as 0.
  QTimer::singleShot(50, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, nullptr), 0);
}
}  // namespace
