// Every registered dialog template and page (also the ones added later) is opened as a
// person meets it and held to what a keyboard user and a screen reader need.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <algorithm>
#include <vector>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

#include "support/ui/UiDriver.h"
#include "support/ui/WindowAudit.h"

namespace {
using namespace pelorn::test;

TEST(EveryTemplate, TheRegistryHoldsTheLibrarysDialogsAndPages) {
  const std::vector<UINT> ids = pelorn::ui::RegisteredDialogTemplateIds();
  for (UINT id : {1414u, 1632u, 1633u, 9001u, 9002u, 9003u})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "template " << id;
}

// Two templates that give one string number their own texts: one of them shows the other's.
TEST(EveryTemplate, EachStringNumberHasOneDefaultText) {
  for (unsigned id : pelorn::ConflictingDefaultStrings())
    ADD_FAILURE() << "string " << id << " is given two different default texts";
}

TEST(EveryTemplate, HasNoMnemonicClashUnnamedControlLooseLabelOrStrayTabOrder) {
  for (UINT id : pelorn::ui::RegisteredDialogTemplateIds()) {
    OpenTemplate(id, [](QWidget* window, const std::string& where) {
      for (const std::string& fault : AuditWindow(window, where)) ADD_FAILURE() << fault;
    });
  }
}

// No button throws data away at the first focus or without a question whose default is No,
// and Enter on a focused button presses that button and never closes the window.
TEST(EveryTemplate, ButtonsAskBeforeThrowingDataAwayAndEnterPressesTheFocusedOne) {
  for (UINT id : pelorn::ui::RegisteredDialogTemplateIds()) {
    for (const std::string& fault : AuditButtons(id)) ADD_FAILURE() << fault;
  }
}

// Every text and every box readable in both themes, measured from the drawn window.
TEST(EveryTemplate, TextsAndBoxesStandOutInTheLightAndTheDarkTheme) {
  for (bool dark : {false, true}) {
    CZrVisualManagerWindows::GetThis()->SetDarkTheme(dark);
    for (UINT id : pelorn::ui::RegisteredDialogTemplateIds()) {
      OpenTemplate(id, [dark](QWidget* window, const std::string& where) {
        for (const std::string& fault : AuditContrast(window, where + (dark ? " dark" : " light")))
          ADD_FAILURE() << fault;
      });
    }
  }
  CZrVisualManagerWindows::GetThis()->SetDarkTheme(FALSE);
}

// What a screen reader does with each control: its name, role, state and children. After
// the window closes, none of the interfaces it was given may still be found (a new widget
// at the same address would get a destroyed widget's interface).
void QueryLikeAScreenReader(QWidget* widget, std::vector<QAccessible::Id>& ids, const std::string& where) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  ASSERT_NE(iface, nullptr) << where;
  ASSERT_TRUE(iface->isValid()) << where << ": " << widget->metaObject()->className();
  EXPECT_EQ(iface->object(), widget) << where << ": the interface of another object";
  (void)iface->text(QAccessible::Name);
  (void)iface->text(QAccessible::Description);
  (void)iface->role();
  (void)iface->state();
  for (int i = 0; i < iface->childCount(); ++i) {
    if (QAccessibleInterface* child = iface->child(i)) {
      (void)child->text(QAccessible::Name);
      (void)child->role();
      (void)child->state();
    }
  }
  ids.push_back(QAccessible::uniqueId(iface));
}

TEST(EveryTemplate, ScreenReaderQueriesLeaveNothingBehindWhenWindowsClose) {
  for (int round = 0; round < 3; ++round) {
    for (UINT id : pelorn::ui::RegisteredDialogTemplateIds()) {
      std::vector<QAccessible::Id> ids;
      std::string where;
      OpenTemplate(id, [&](QWidget* window, const std::string& name) {
        where = name;
        QueryLikeAScreenReader(window, ids, where);
        for (QWidget* w : window->findChildren<QWidget*>()) QueryLikeAScreenReader(w, ids, where);
      });
      ProcessEvents();
      int stale = 0;
      for (QAccessible::Id aid : ids) stale += QAccessible::accessibleInterface(aid) != nullptr;
      EXPECT_EQ(stale, 0) << where << ": interfaces of destroyed widgets are still handed out";
    }
  }
}
}  // namespace
