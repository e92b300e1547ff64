// OK on an options sheet nobody changed: every value the sheet copies in is shown where its
// page shows it, and goes back to the record as it was; the values no page edits stay too. Each value of the record gets its
// own pattern over the runs, so that a value copied into the wrong page member, or back into
// the wrong record member, shows or stores another value's pattern in some run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/SshUtil.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>

#include "OptionsPageTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
using namespace pelorn::test;
using G = CGlobalOption;

// ---- How a page shows a value -------------------------------------------------------------

using Reader = std::function<int(QWidget* sheet)>;
using TextReader = std::function<std::u16string(QWidget* sheet)>;

Reader Check(int id) {
  return [id](QWidget* sheet) { return qobject_cast<QAbstractButton*>(Control(sheet, id))->isChecked() ? 1 : 0; };
}
Reader ListIndex(int id) {
  return [id](QWidget* sheet) { return qobject_cast<QComboBox*>(Control(sheet, id))->currentIndex(); };
}
// The index of the checked button of a radio group of `count` buttons from `first` on.
Reader Radio(int first, int count) {
  return [first, count](QWidget* sheet) {
    for (int i = 0; i < count; ++i)
      if (qobject_cast<QAbstractButton*>(Control(sheet, first + i))->isChecked()) return i;
    return -1;
  };
}
Reader Slider(int id) {
  return [id](QWidget* sheet) { return qobject_cast<QSlider*>(Control(sheet, id))->value(); };
}
std::u16string EditText(QWidget* control) {
  if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText().toStdU16String();
  auto* edit = qobject_cast<QLineEdit*>(control);
  if (!edit) edit = control->findChild<QLineEdit*>();
  return edit ? edit->text().toStdU16String() : u"(no text box)";
}
TextReader Text(int id) {
  return [id](QWidget* sheet) { return EditText(Control(sheet, id)); };
}
Reader Number(int id) {
  return [id](QWidget* sheet) { return std::stoi(pelorn::ToUtf8(EditText(Control(sheet, id)))); };
}
// The texts of a list control's rows.
std::vector<std::u16string> ListRows(QWidget* sheet, int id) {
  std::vector<std::u16string> rows;
  auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(Control(sheet, id)));
  for (int i = 0; list && i < list->GetItemCount(); ++i) rows.push_back(list->GetItemText(i, 0));
  return rows;
}
// The swatch's colour as a colour value (0x00BBGGRR).
Reader Swatch(int id) {
  return [id](QWidget* sheet) {
    QWidget* swatch = Control(sheet, id);
    const QColor c = swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
    return c.red() | c.green() << 8 | c.blue() << 16;
  };
}
// A check item of the Advanced page's grid, found by its name.
Reader GridItem(unsigned name) {
  return [name](QWidget* sheet) {
    auto* grid = qobject_cast<QTreeWidget*>(Control(sheet, IDC_ADV_GRID));
    const QList<QTreeWidgetItem*> found = grid->findItems(pelorn::ui::ToQString(AfxLoadString(name)),
                                                          Qt::MatchExactly | Qt::MatchRecursive, 0);
    if (found.isEmpty()) {
      ADD_FAILURE() << "no grid item " << name;
      return -1;
    }
    return found.front()->data(0, Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
  };
}
// What the text editor dialog of the Advanced page shows in control `id` (it is opened for
// the look and cancelled).
std::variant<int, std::u16string> InEditorDialog(QWidget* sheet, int id, bool check) {
  std::variant<int, std::u16string> shown;
  WhenModal([&](QWidget* dialog) {
    if (check) {
      shown = Check(id)(dialog);
    } else {
      shown = Text(id)(dialog);
    }
    PressCancel(dialog);
  });
  Click(sheet, IDC_ADV_TEXT_EDITOR);
  ProcessEvents();
  return shown;
}
Reader EditorCheck(int id) {
  return [id](QWidget* sheet) { return std::get<int>(InEditorDialog(sheet, id, true)); };
}
TextReader EditorText(int id) {
  return [id](QWidget* sheet) { return std::get<std::u16string>(InEditorDialog(sheet, id, false)); };
}
// The Advanced page keeps three values that no control shows; what the page holds is read.
Reader AdvancedPageValue(int COptsAdvancedPage::*value) {
  return [value](QWidget*) {
    auto* page = dynamic_cast<COptsAdvancedPage*>(Record().m_pSheet->GetPage(6));
    return page ? page->*value : -1;
  };
}

// ---- The values the sheet copies ---------------------------------------------------------

// A number of the record: its two values (within what its control can show), the page
// that shows it and how.
struct NumberRow {
  const char* name;
  std::function<int(const G&)> get;
  std::function<void(G&, int)> set;
  int low, high;
  const char* page;
  Reader shown;
};
struct TextRow {
  const char* name;
  std::u16string G::*member;
  const char* page;
  TextReader shown;
  // The text for run `run` (a valid one for the page).
  std::function<std::u16string(const std::u16string& base, int run)> make;
};

template <class T>
NumberRow Num(const char* name, T G::*member, int low, int high, const char* page, Reader shown) {
  return {name, [member](const G& o) { return static_cast<int>(o.*member); },
          [member](G& o, int v) { o.*member = static_cast<T>(v); }, low, high, page, std::move(shown)};
}
NumberRow Flag(const char* name, int G::*member, const char* page, Reader shown) {
  return Num(name, member, 0, 1, page, std::move(shown));
}

const std::vector<NumberRow>& Numbers() {
  static const std::vector<NumberRow> rows{
      Num("AddrBarDefProtocol", &G::AddrBarDefProtocol, 0, 5, "General", ListIndex(IDC_GEN_DEFAULT_PROTOCOL)),
      Num("SshAuthUiType", &G::SshAuthUiType, 1, 2, "General", ListIndex(IDC_GEN_AUTH_UI)),
      Num("StartTabType", &G::StartTabType, 1, 2, "General", Radio(IDC_GEN_START_TYPE, 3)),
      Flag("ShiftDblDelimiter", &G::ShiftDblDelimiter, "Keyboard and Mouse", Check(IDC_KM_SHIFT_DBL_DELIMITER)),
      Flag("CopyOnSelect", &G::CopyOnSelect, "Keyboard and Mouse", Check(IDC_KM_COPY_ON_SELECT)),
      Num("MouseMiddleButton", &G::MouseMiddleButton, 0, 5, "Keyboard and Mouse", ListIndex(IDC_KM_MOUSE_MIDDLE)),
      Num("MouseRightButton", &G::MouseRightButton, 3, 4, "Keyboard and Mouse", ListIndex(IDC_KM_MOUSE_RIGHT)),
      Flag("LeftClickMoveCursor", &G::LeftClickMoveCursor, "Keyboard and Mouse",
           Check(IDC_KM_LEFT_CLICK_MOVE_CURSOR)),
      Flag("UseHyperlink", &G::UseHyperlink, "Keyboard and Mouse", Check(IDC_KM_USE_HYPERLINK)),
      Flag("CtrlHyperlink", &G::CtrlHyperlink, "Keyboard and Mouse", Check(IDC_KM_CTRL_HYPERLINK)),
      Flag("SoftTab", &G::SoftTab, "Keyboard and Mouse", Check(IDC_KM_SOFT_TAB)),
      Flag("IncludeNewLineChar", &G::IncludeNewLineChar, "Keyboard and Mouse", Check(IDC_KM_INCLUDE_NEWLINE)),
      Flag("RemoveWhiteSpace", &G::RemoveWhiteSpace, "Keyboard and Mouse", Check(IDC_KM_REMOVE_WHITESPACE)),
      Flag("ShowCharacterSelect", &G::ShowCharacterSelect, "Keyboard and Mouse",
           Check(IDC_KM_SHOW_CHARACTER_SELECT)),
      Num("PasteMultiLineCode", &G::PasteMultiLineCode, 1, 2, "Keyboard and Mouse", ListIndex(IDC_KM_PASTE_MULTILINE)),
      Flag("LogConnection", &G::LogConnection, "Log", Check(IDC_LOG_CONNECTION)),
      Num("TransPercent", &G::TransPercent, 25, 85, "View", Slider(IDC_VIEW_PERCENT)),
      Flag("Transparent", &G::Transparent, "View", Check(IDC_VIEW_TRANSPARENT)),
      Flag("TransTopMost", &G::TransTopMost, "View", Check(IDC_VIEW_TOPMOST)),
      Flag("TransOpaqueOnMouseOver", &G::TransOpaqueOnMouseOver, "View", Check(IDC_VIEW_OPAQUE_ON_MOUSE)),
      Num("TabDefaultColor", &G::TabDefaultColor, 0x123456, 0xA0B0C0, "View", Swatch(IDC_VIEW_TAB_COLOR)),
      Num("TabMaxWidth", &G::TabMaxWidth, 0, 3, "View", ListIndex(IDC_VIEW_TAB_WIDTH)),
      Flag("LockPasswd", &G::LockPasswd, "Security", Check(IDC_SEC_AUTO_LOCK)),
      Flag("ClearHistoryOnExit", &G::ClearHistoryOnExit, "Security", Check(IDC_SEC_CLEAR_ON_EXIT)),
      Flag("m_nUpdateCheck", &G::m_nUpdateCheck, "Update", Check(IDC_UPDATE_CHECK)),
      Num("m_nUpdateInterval", &G::m_nUpdateInterval, 5, 32767, "Update", Number(IDC_UPDATE_INTERVAL)),
      Flag("NotifyActionCenter", &G::NotifyActionCenter, "Update", Check(IDC_UPDATE_NOTIFY)),
      Flag("EnglishOnEsc", &G::EnglishOnEsc, "Advanced", GridItem(63538)),
      Flag("SmartSelButton", &G::SmartSelButton, "Advanced", GridItem(63553)),
      Flag("HilightWithScrollBuff", &G::HilightWithScrollBuff, "Advanced", GridItem(63566)),
      Flag("TrueColorTerminal", &G::TrueColorTerminal, "Advanced", GridItem(63567)),
      Flag("DisableCtrlWheel", &G::DisableCtrlWheel, "Advanced", GridItem(63570)),
      Flag("PrintToEditor", &G::PrintToEditor, "Advanced", GridItem(63571)),
      Flag("NewTabAsLocalShell", &G::NewTabAsLocalShell, "Advanced", GridItem(63526)),
      Flag("MinimizeToSystemTray", &G::MinimizeToSystemTray, "Advanced", GridItem(63527)),
      Flag("FullScreenSessionTab", &G::FullScreenSessionTab, "Advanced", GridItem(63528)),
      Flag("FullScreenScrollBar", &G::FullScreenScrollBar, "Advanced", GridItem(63529)),
      Flag("FullScreenTitleBar", &G::FullScreenTitleBar, "Advanced", GridItem(63565)),
      Flag("CascadeCurrentSize", &G::CascadeCurrentSize, "Advanced", GridItem(63530)),
      Flag("RunOnWindowsStartup", &G::RunOnWindowsStartup, "Advanced", GridItem(63550)),
      Flag("MinToTrayOnStartup", &G::MinToTrayOnStartup, "Advanced", GridItem(63551)),
      Flag("ShowProfileDlgAtStartUp", &G::ShowProfileDlgAtStartUp, "Advanced", GridItem(63525)),
      Flag("EnableAltMenuKey", &G::EnableAltMenuKey, "Advanced", GridItem(63552)),
      Flag("ShowReconnectName", &G::ShowReconnectName, "Advanced", GridItem(63554)),
      Flag("MultiSession", &G::MultiSession, "Advanced", GridItem(63540)),
      Flag("ConfirmCloseOnExit", &G::ConfirmCloseOnExit, "Advanced", GridItem(63531)),
      Flag("ConfirmCloseOnSessionExit", &G::ConfirmCloseOnSessionExit, "Advanced", GridItem(63532)),
      Flag("ExitToLocalShellOnClose", &G::ExitToLocalShellOnClose, "Advanced", GridItem(63533)),
      Flag("ClearScrollBufferOnClose", &G::ClearScrollBufferOnClose, "Advanced", GridItem(63534)),
      Flag("AutoSaveSession", &G::AutoSaveSession, "Advanced", GridItem(63556)),
      Flag("SingleProcessMode", &G::SingleProcessMode, "Advanced", GridItem(63557)),
      Flag("OpenSftpAsTab", &G::OpenSftpAsTab, "Advanced", GridItem(63558)),
      Flag("ExitAllTabClose", &G::ExitAllTabClose, "Advanced", GridItem(63559)),
      Flag("ExitLastTabClose", &G::ExitLastTabClose, "Advanced", GridItem(63563)),
      Flag("TabDblClickDuplicateSshChannel", &G::TabDblClickDuplicateSshChannel, "Advanced", GridItem(63543)),
      Flag("InstallationPython", &G::InstallationPython, "Advanced", GridItem(63542)),
      Flag("UseDefaultFrame", &G::UseDefaultFrame, "Advanced",
           AdvancedPageValue(&COptsAdvancedPage::UseDefaultFrame)),
      Flag("MinLastTabClose", &G::MinLastTabClose, "Advanced",
           AdvancedPageValue(&COptsAdvancedPage::MinLastTabClose)),
      Flag("AskModifyFolderSession", &G::AskModifyFolderSession, "Advanced",
           AdvancedPageValue(&COptsAdvancedPage::AskModifyFolderSession)),
      Flag("UseNotepad", &G::UseNotepad, "Advanced", EditorCheck(IDC_EDITOR_BUILT_IN)),
  };
  return rows;
}

std::u16string Numbered(const std::u16string& base, int run) { return base + pelorn::FromUtf8(std::to_string(run)); }

const std::vector<TextRow>& Texts() {
  static const std::vector<TextRow> rows{
      {"StartSessionGroup", &G::StartSessionGroup, "General", Text(IDC_GEN_SESSION_GROUP), Numbered},
      {"WordDelimiters", &G::WordDelimiters, "Keyboard and Mouse", Text(IDC_KM_WORD_DELIMITERS), Numbered},
      {"UrlLinkType", &G::UrlLinkType, "Keyboard and Mouse", Text(IDC_KM_URL_PREFIXES),
       [](const std::u16string&, int run) { return u"HTTPS:// | Run" + Numbered(u"", run) + u"://"; }},
      {"LogFolderPath", &G::LogFolderPath, "Log", Text(IDC_LOG_FOLDER),
       [](const std::u16string& base, int run) { return pelorn::FromUtf8(TestRoot()) + u"/" + Numbered(base, run); }},
      {"LogFilePath", &G::LogFilePath, "Log", Text(IDC_LOG_FILE),
       [](const std::u16string& base, int run) { return Numbered(base, run) + u".log"; }},
      {"LockTime", &G::LockTime, "Security", Text(IDC_SEC_LOCK_TIME),
       [](const std::u16string&, int run) { return pelorn::FromUtf8(std::to_string(run + 2)); }},
      {"TextEditorPath", &G::TextEditorPath, "Advanced", EditorText(IDC_EDITOR_PATH),
       [](const std::u16string& base, int run) { return u"/usr/bin/" + Numbered(base, run); }},
      {"TextEditorName", &G::TextEditorName, "Advanced", EditorText(IDC_EDITOR_NAME), Numbered},
      {"TextEditorCmdOpts", &G::TextEditorCmdOpts, "Advanced", EditorText(IDC_EDITOR_OPTIONS),
       [](const std::u16string& base, int run) { return Numbered(base, run) + u" %FILEPATH"; }},
  };
  return rows;
}

const char* const kPages[] = {"General", "Keyboard and Mouse", "Log", "View", "Security", "Update", "Advanced"};

// ---- The runs --------------------------------------------------------------------------

// Run r looks at bit r / 2 of each number's own code (its row number plus one), inverted in
// odd runs. Two numbers have different codes, so in some run one holds its low value and the
// other its high one, and the odd runs give each number both of its values.
int BitsNeeded() {
  int bits = 0;
  while ((1u << bits) <= Numbers().size()) ++bits;
  return bits;
}
int ValueIn(int run, size_t row) {
  const NumberRow& n = Numbers()[row];
  const bool high = ((static_cast<int>(row) + 1) >> (run / 2) & 1) != (run % 2 == 1);
  return high ? n.high : n.low;
}
std::u16string TextIn(int run, const TextRow& t) { return t.make(pelorn::FromUtf8(t.name), run); }

// The keys no page edits, each with a value no page value takes (page flags and list indexes
// are small numbers, the page texts carry their own key's name), so that a page value copied
// back into one of them shows.
struct UnpagedValues {
  UnpagedValues() {
    int n = 1000;
    for (const pelorn::OptionKey& row : pelorn::OptionTable()) {
      if (row.page != pelorn::OptionPage::NoPage) continue;
      if (row.intMember) ints.push_back({row.key, row.intMember, n++});
      if (row.textMember) texts.push_back({row.key, row.textMember, u"kept " + std::u16string(row.key)});
    }
  }
  void Set(G& o) const {
    for (const auto& i : ints) o.*i.member = i.value;
    for (const auto& t : texts) o.*t.member = t.value;
  }
  void ExpectIn(const G& o) const {
    for (const auto& i : ints) EXPECT_EQ(o.*i.member, i.value) << pelorn::ToUtf8(i.key) << " after OK";
    for (const auto& t : texts) EXPECT_EQ(o.*t.member, t.value) << pelorn::ToUtf8(t.key) << " after OK";
  }
  struct Int {
    std::u16string key;
    int G::*member;
    int value;
  };
  struct Text {
    std::u16string key;
    std::u16string G::*member;
    std::u16string value;
  };
  std::vector<Int> ints;
  std::vector<Text> texts;
};

std::u16string SessionFolder() {
  std::u16string folder;
  AfxGetSessionPath(folder, u"Pelorn");
  return folder;
}

class UntouchedSheet : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { Record().Load(pelorn::kOptionGroupAll); }
  void TearDown() override {
    std::remove(pelorn::ToUtf8(Record().m_strPath).c_str());
    Record().Load(pelorn::kOptionGroupAll);
    Record().m_strLockPassword.clear();
  }
  RecordingListener listener;
  ScriptedPrompts prompts;
};

TEST_P(UntouchedSheet, ShowsEveryValueWhereItBelongsAndOkKeepsTheRecord) {
  const int run = GetParam();
  CGlobalOption& o = Record();
  for (size_t i = 0; i < Numbers().size(); ++i) Numbers()[i].set(o, ValueIn(run, i));
  for (const TextRow& t : Texts()) o.*t.member = TextIn(run, t);
  const UnpagedValues unpaged;
  unpaged.Set(o);
  const int colour = o.TabDefaultColor, width = o.TabMaxWidth;  // as just set
  // The prefixes as the record holds them after a Load of that setting.
  const std::vector<std::u16string> prefixes{u"https://", u"run" + Numbered(u"", run) + u"://"};
  o.m_UrlPrefixes = prefixes;
  // Two session files opened at start; the list shows them by name in the session folder.
  const std::u16string sessions = SessionFolder();
  o.m_AutoStartList = {sessions + u"/b-" + Numbered(u"", run) + u".pln", sessions + u"/a.pln"};
  const std::vector<std::u16string> autoStart = o.m_AutoStartList;
  const std::u16string password = Numbered(u"lock-", run);
  std::u16string stored = password;
  ASSERT_TRUE(pelorn::EncryptWithInstallationKey(stored));
  o.EncLockPasswd = stored;
  o.m_strLockPassword = password;

  WhenModal([&](QWidget* sheet) {
    for (const char* title : kPages) {
      OpenPage(sheet, title);
      for (size_t i = 0; i < Numbers().size(); ++i) {
        const NumberRow& n = Numbers()[i];
        if (std::string(n.page) == title) {
          EXPECT_EQ(n.shown(sheet), ValueIn(run, i)) << n.name << " as shown";
        }
      }
      for (const TextRow& t : Texts()) {
        if (std::string(t.page) == title) {
          EXPECT_EQ(t.shown(sheet), TextIn(run, t)) << t.name << " as shown";
        }
      }
    }
    EXPECT_EQ(Text(IDC_GEN_SESSION_FOLDER)(sheet), sessions);
    EXPECT_EQ(ListRows(sheet, IDC_GEN_AUTOSTART_LIST),
              (std::vector<std::u16string>{u"b-" + Numbered(u"", run) + u".pln", u"a.pln"}));
    PressOk(sheet);
  });
  ASSERT_EQ(o.Configure(&listener), 1);
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{});
  // Filling the View page previews nothing; OK tells the tab settings as they were.
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"colour " + std::to_string(colour), "width " + std::to_string(width)}));

  for (size_t i = 0; i < Numbers().size(); ++i)
    EXPECT_EQ(Numbers()[i].get(o), ValueIn(run, i)) << Numbers()[i].name << " after OK";
  for (const TextRow& t : Texts()) EXPECT_EQ(o.*t.member, TextIn(run, t)) << t.name << " after OK";
  EXPECT_EQ(o.m_UrlPrefixes, prefixes);
  EXPECT_EQ(o.m_AutoStartList, autoStart);
  EXPECT_EQ(o.EncLockPasswd, stored);
  EXPECT_EQ(o.m_strLockPassword, password);
  EXPECT_EQ(SessionFolder(), sessions);
  unpaged.ExpectIn(o);
}

INSTANTIATE_TEST_SUITE_P(Runs, UntouchedSheet, ::testing::Range(0, 2 * BitsNeeded()), [](const auto& info) {
  return "Bit" + std::to_string(info.param / 2) + (info.param % 2 ? "Inverted" : "");
});

// A new user's first OK: the default session folder does not exist yet; the page makes it
// (private to the user) instead of refusing it.
TEST(FirstOptionsSheet, OkOnTheUntouchedSheetInAFreshProfileSucceeds) {
  CGlobalOption& o = Record();
  o.Load(pelorn::kOptionGroupAll);
  const std::u16string sessions = SessionFolder();
  std::u16string defaultFolder;
  AfxGetDefaultSessionPath(defaultFolder, u"Pelorn");
  ASSERT_EQ(sessions, defaultFolder) << "a fresh profile uses the default session folder";
  std::filesystem::remove_all(pelorn::ToUtf8(sessions));
  ASSERT_FALSE(DoesFolderExist(sessions));
  std::vector<int> numbers;
  for (const NumberRow& n : Numbers()) numbers.push_back(n.get(o));
  std::vector<std::u16string> texts;
  for (const TextRow& t : Texts()) texts.push_back(o.*t.member);

  ScriptedPrompts prompts;
  WhenModal([](QWidget* sheet) {
    // A new process opens on General; in a test program run whole another test may have
    // left the sheet to open elsewhere.
    OpenPage(sheet, "General");
    PressOk(sheet);
  });
  ASSERT_EQ(o.Configure(nullptr), 1);
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{});
  struct stat st{};
  ASSERT_EQ(stat(pelorn::ToUtf8(sessions).c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(SessionFolder(), sessions);
  EXPECT_EQ(o.m_AutoStartList, std::vector<std::u16string>{});
  for (size_t i = 0; i < Numbers().size(); ++i) EXPECT_EQ(Numbers()[i].get(o), numbers[i]) << Numbers()[i].name;
  // An empty lock time is shown as 1, and OK keeps what was shown.
  for (size_t i = 0; i < Texts().size(); ++i) {
    const bool lockTime = Texts()[i].member == &G::LockTime;
    EXPECT_EQ(o.*Texts()[i].member, lockTime ? u"1" : texts[i]) << Texts()[i].name;
  }
  std::remove(pelorn::ToUtf8(o.m_strPath).c_str());
}
}  // namespace
