/*
 * Exercises the texts that key bindings store: a head such as "[3,9]" giving kind and icon, the
 * names that stand for kinds, and the bar between a path and its parameter. Kind names are looked
 * up through the installed resource module, which is shared state, so the test that installs its
 * own module puts the previous one back. The last test covers window messages registered by name.
 */
#include <gtest/gtest.h>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/RegisteredMessages.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>

TEST(ActionText, ActionTypeFromHead) {
  struct Case { const char16_t* text; int type; int icon; };
  // An icon counts here from 1 to 9: "[3,9]" gives 9, "[3,10]" gives 0. Spaces may precede a
  // number, but one before the comma loses the icon, so "[4 ,2]" gives kind 4 and icon 0. The
  // closing bracket may be absent.
  const Case cases[] = {
      {u"[3,10]body", 3, 0}, {u"[3,9]body", 3, 9}, {u"[3,1]", 3, 1}, {u"[3,0]", 3, 0},
      {u"[2]ID_FILE_NEW", 2, 0}, {u"[ 4, 2]x", 4, 2}, {u"[4 ,2]", 4, 0}, {u"[-1]", -1, 0}, {u"[1,]", 1, 0},
      {u"[7", 7, 0},
  };
  for (const Case& c : cases) {
    // No case expects -5, so a result of 0 shows that the icon was really written.
    int icon = -5;
    EXPECT_EQ(GetActionType(c.text, &icon), c.type) << pelorn::ToUtf8(c.text);
    EXPECT_EQ(icon, c.icon) << pelorn::ToUtf8(c.text);
    EXPECT_EQ(GetActionType(c.text), c.type);
  }
  // A text without a usable head returns -1 and leaves the icon alone. "[-1]" returns -1 too but
  // sets the icon to 0, so the return value alone does not tell them apart.
  for (const char16_t* none : {u"", u"no head", u" [1]", u"[x]", u"[]"}) {
    int icon = -5;
    EXPECT_EQ(GetActionType(none, &icon), -1);
    EXPECT_EQ(icon, -5);
  }
}

TEST(ActionText, FunctionTypeFromDisplayNamesAndFunctionSets) {
  for (int kind = 0; kind <= 4; ++kind) {
    const std::u16string name = pelorn::ActionKindName(kind);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(GetFunctionType(name), kind);
  }
  EXPECT_EQ(GetFunctionType(u"SSH"), 5);
  EXPECT_EQ(GetFunctionType(u"VT"), 6);
  EXPECT_EQ(GetFunctionType(u"TELNET"), 7);
  EXPECT_EQ(GetFunctionType(u"telnet"), -1);
  EXPECT_EQ(GetFunctionType(u""), -1);
  EXPECT_EQ(GetFunctionType(u"0"), -1);
}

TEST(ActionText, FunctionTypeUsesTheHostModulesNames) {
  CResourceModule host;
  host.AddString(pelorn::kFirstActionKindString + 1, u"Texte");
  const CResourceModule* previous = AfxSetResourceModule(&host);
  EXPECT_EQ(GetFunctionType(u"Texte"), 1);
  EXPECT_EQ(GetFunctionType(u"Run script"), 2);  // the default module stands behind
  // Put back before `host` is destroyed, as later lookups go through the installed module.
  AfxSetResourceModule(previous);
}

TEST(ActionText, SplitPathAndParamAtTheFirstBar) {
  std::u16string path, param = u"kept";
  SplitPathAndParam(u"C:\\a.exe", path, param);
  EXPECT_EQ(path, u"C:\\a.exe");
  // Without a bar the parameter keeps its former value; with a bar at the very end it becomes
  // empty.
  EXPECT_EQ(param, u"kept");
  SplitPathAndParam(u"/bin/run|-v|x", path, param);
  EXPECT_EQ(path, u"/bin/run");
  EXPECT_EQ(param, u"-v|x");
  SplitPathAndParam(u"a|", path, param);
  EXPECT_EQ(path, u"a");
  EXPECT_EQ(param, u"");
  std::u16string same = u"p|q";
  // The same string is input and path output, and "p|q" must still give both halves.
  SplitPathAndParam(same, same, param);
  EXPECT_EQ(same, u"p");
  EXPECT_EQ(param, u"q");
}

TEST(RegisteredMessages, RegisteredAtLoadAndStableByName) {
  const pelorn::LibraryMessages& m = pelorn::GetLibraryMessages();
  const UINT kept[] = {m.fileManagerOp, m.fileManagerUpload, m.fileManagerAllRefresh,
                       m.clearHistory, m.propertyChanged};
  // RegisterWindowMessage gives out identifiers from 0xC000 up, apart from the fixed system and
  // application messages.
  for (UINT message : kept) EXPECT_GE(message, 0xC000u);
  EXPECT_EQ(RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_OP"), m.fileManagerOp);
  EXPECT_EQ(RegisterWindowMessageW(u"afx_wm_propertychanged"), m.propertyChanged);
  EXPECT_NE(m.fileManagerOp, m.fileManagerUpload);
  EXPECT_EQ(pelorn::RegisteredMessageName(m.clearHistory), u"VC_WM_CLEAR_HISTORY");
  EXPECT_NE(pelorn::RegisteredMessageName(RegisterWindowMessageW(u"VC_WM_KEYMAP_EDIT")), u"");
}
