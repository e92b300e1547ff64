#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/CommandTable.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

using pelorn::CommandTable;

namespace {
// One row of the command table as the documentation gives it (tests/data).
struct DocumentedCommand {
  std::size_t row;
  std::u16string name;
  unsigned id;
  unsigned messageType;
};

std::vector<DocumentedCommand> DocumentedCommands() {
  std::vector<DocumentedCommand> rows;
  std::istringstream lines(pelorn::test::ReadTextFile(std::string(PELORN_TEST_DATA_DIR) + "/keymap/commands.tsv"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::size_t row = 0;
    std::string name;
    unsigned id = 0, type = 0;
    fields >> row >> name >> id >> type;
    rows.push_back({row, pelorn::FromUtf8(name), id, type});
  }
  return rows;
}
}  // namespace

TEST(CommandTable, EveryRowIsTheDocumentedOneAndEveryLookupFindsIt) {
  const std::vector<DocumentedCommand> documented = DocumentedCommands();
  ASSERT_EQ(documented.size(), 224u);
  ASSERT_EQ(CommandTable().size(), documented.size());
  for (std::size_t i = 0; i < documented.size(); ++i) {
    const DocumentedCommand& c = documented[i];
    const std::string name = pelorn::ToUtf8(c.name);
    ASSERT_EQ(c.row, i) << "the data file is out of order at " << name;
    EXPECT_EQ(CommandTable()[i].id, c.id) << name;
    EXPECT_EQ(std::u16string(CommandTable()[i].name), c.name) << i;
    EXPECT_EQ(GetCommandID(c.name), c.id) << name;
    EXPECT_EQ(GetCommandIDString(c.id), c.name) << c.id;
    EXPECT_EQ(GetCommandIDString(c.name), c.name) << name;
    EXPECT_EQ(GetMenuIDString(c.name), c.name) << name;
    MSG msg;
    msg.message = c.id;
    EXPECT_EQ(AfxGetMessageType(&msg), c.messageType) << name;
  }
}

TEST(CommandTable, HasEveryRowWithUniqueIdentifiersAndNames) {
  const auto& table = CommandTable();
  ASSERT_EQ(table.size(), 224u);
  // A set drops duplicates, so its size equals the row count only if no id or name occurs twice.
  std::set<unsigned> ids;
  std::set<std::u16string> names;
  for (const auto& row : table) {
    ids.insert(row.id);
    names.insert(row.name);
    EXPECT_EQ(std::u16string(row.name).rfind(u"ID_", 0), 0u) << row.id;
  }
  EXPECT_EQ(ids.size(), 224u);
  EXPECT_EQ(names.size(), 224u);
}

TEST(CommandTable, FirstAndLastRowOfEveryBlockOfSixteen) {
  struct Row { int index; unsigned id; const char16_t* name; };
  // The table has 14 blocks of 16 rows. Checking both ends of a block reveals a row added, lost or
  // moved, which matters because display names are found by row index.
  const Row rows[] = {
      {0, 57600, u"ID_FILE_NEW"}, {15, 57634, u"ID_EDIT_COPY"},
      {16, 32835, u"ID_EDIT_COPY_AS_RTF"}, {31, 422, u"ID_EDIT_SELECT_SCREEN"},
      {32, 490, u"ID_EDIT_SEND_BREAK"}, {47, 32926, u"ID_TOOLS_KEYMAP"},
      {48, 452, u"ID_TOOLS_SUNKEYS"}, {63, 32882, u"ID_SCROLL_DOWN"},
      {64, 32883, u"ID_SCROLL_PAGEUP"}, {79, 31588, u"ID_SUNKEY_CUT"},
      {80, 31589, u"ID_SUNKEY_FIND"}, {95, 31607, u"ID_QUICK_CMD_7"},
      {96, 31608, u"ID_QUICK_CMD_8"}, {111, 31623, u"ID_QUICK_CMD_23"},
      {112, 31902, u"ID_QUICK_CMD_SET_1"}, {127, 36248, u"ID_VIEW_NEXT_SESSION"},
      {128, 36249, u"ID_VIEW_PREV_SESSION"}, {143, 445, u"ID_VIEW_FULLSCREEN"},
      {144, 37004, u"ID_VIEW_MULTIPANE_FULLSCREEN"},
      {159, 32919, u"ID_SETFOCUS_SESSION_MANAGER_SEARCH"},
      {160, 32876, u"ID_SIMPLE_LAYOUT"}, {175, 32847, u"ID_VIEW_COMPOSEWINDOW"},
      {176, 446, u"ID_COMPOSEBAR_TO_CURRENT"}, {191, 32702, u"ID_TAB_NEW_GROUP_LEFT"},
      {192, 37001, u"ID_TABS_HORZ"}, {207, 495, u"ID_VIEW_SESSION_TAB_NUMBER"},
      {208, 35625, u"ID_VIEW_SESSION_TAB_TERMTITLE"}, {223, 32964, u"ID_SHOW_HIGHLIGHT"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(CommandTable()[r.index].id, r.id) << r.index;
    EXPECT_EQ(std::u16string(CommandTable()[r.index].name), r.name) << r.index;
  }
}

TEST(CommandTable, MessageTypeIsOneForRow40And125To172And174To222) {
  // Rows on both sides of every change of type, so a range that is off by one row fails here.
  const std::pair<int, unsigned> boundaries[] = {{0, 0},   {39, 0},  {40, 1},  {41, 0},
                                                 {124, 0}, {125, 1}, {172, 1}, {173, 0},
                                                 {174, 1}, {222, 1}, {223, 0}};
  for (auto [row, type] : boundaries) {
    MSG msg;
    msg.message = CommandTable()[row].id;
    EXPECT_EQ(AfxGetMessageType(&msg), type) << row;
  }
  int ones = 0;
  for (const auto& row : CommandTable()) ones += static_cast<int>(row.messageType);
  // Row 40 is one, 125 to 172 are 48 and 174 to 222 are 49, 98 in all. The total catches a stray
  // row inside a range that the boundary rows would miss.
  EXPECT_EQ(ones, 1 + 48 + 49);
  MSG unknown;
  unknown.message = 1;
  // 0xFFFFFFFF marks a message that is no command, and a null message too. It cannot be confused
  // with the types 0 and 1.
  EXPECT_EQ(AfxGetMessageType(&unknown), 0xFFFFFFFFu);
  EXPECT_EQ(AfxGetMessageType(nullptr), 0xFFFFFFFFu);
}

TEST(CommandNames, LookupsAndFallbacks) {
  EXPECT_EQ(GetCommandID(u"ID_FILE_NEW"), 57600u);
  // 0 stands for "no such command", so a caller has to test for it before using the id.
  EXPECT_EQ(GetCommandID(u"ID_NO_SUCH_COMMAND"), 0u);
  EXPECT_EQ(GetCommandID(u""), 0u);
  EXPECT_EQ(GetCommandID(u"id_file_new"), 0u);  // exact compare
  EXPECT_EQ(GetCommandIDString(57602u), u"ID_FILE_CLOSE");
  EXPECT_EQ(GetCommandString(57602u), u"ID_FILE_CLOSE");
  // An unknown id comes back as its decimal text, whereas an unknown name gives an empty string
  // below.
  EXPECT_EQ(GetCommandIDString(1u), u"1");
  EXPECT_EQ(GetCommandString(1u), u"1");
  EXPECT_EQ(GetCommandIDString(162u), u"ID_ESCAPE_TO_LOCALSHELL");
  EXPECT_EQ(GetCommandIDString(u"ID_NO_SUCH_COMMAND"), u"");
  EXPECT_EQ(GetMenuIDString(u"ID_EDIT_PASTE"), u"ID_EDIT_PASTE");
}

TEST(CommandNames, DisplayNameAndIdentifierNameBothFindACommand) {
  const std::u16string display = GetCommandString(57634u);
  ASSERT_FALSE(display.empty());
  // If the display name equalled the identifier, the two lookups that follow would test the same
  // thing.
  EXPECT_NE(display, u"ID_EDIT_COPY");
  EXPECT_EQ(GetCommandID(display), 57634u);
  EXPECT_EQ(GetCommandID(u"ID_EDIT_COPY"), 57634u);
  EXPECT_EQ(GetCommandIDString(display), u"ID_EDIT_COPY");
  EXPECT_EQ(GetAllowedTextCount(), 224);
  // Row 15 is ID_EDIT_COPY, id 57634. Indexes -1 and 224, just outside the table, give an empty
  // text.
  EXPECT_EQ(GetAllowedTextAt(15), display);
  EXPECT_EQ(GetAllowedTextAt(-1), u"");
  EXPECT_EQ(GetAllowedTextAt(224), u"");
}

TEST(CommandNames, EveryRowHasADistinctEnglishDisplayName) {
  std::set<std::u16string> seen;
  for (int i = 0; i < GetAllowedTextCount(); ++i) {
    std::u16string text = GetAllowedTextAt(i);
    // A row without a display string falls back to its identifier name, so equality here would
    // mean that the English text is missing.
    EXPECT_NE(text, CommandTable()[i].name) << i;
    EXPECT_TRUE(seen.insert(text).second) << i;
    // Since the lowest matching row wins, this also shows that no display name hides a later
    // command.
    EXPECT_EQ(GetCommandID(text), CommandTable()[i].id) << i;
  }
}

TEST(CommandNames, HostModuleReplacesADisplayNameAndAnEmptyOneFallsBackToTheIdentifier) {
  CResourceModule host;
  host.AddString(pelorn::kFirstCommandDisplayString + 0, u"Nouvelle session");
  // An empty string counts as no display name, so row 1 shows ID_FILE_OPEN instead of a blank
  // entry.
  host.AddString(pelorn::kFirstCommandDisplayString + 1, u"");
  const CResourceModule* previous = AfxSetResourceModule(&host);
  EXPECT_EQ(GetCommandString(57600u), u"Nouvelle session");
  EXPECT_EQ(GetCommandID(u"Nouvelle session"), 57600u);
  EXPECT_EQ(GetCommandString(57601u), u"ID_FILE_OPEN");
  EXPECT_EQ(GetAllowedTextAt(1), u"ID_FILE_OPEN");
  AfxSetResourceModule(previous);
}

TEST(CommandNames, TheFirstRowWinsWhetherByDisplayNameOrIdentifierName) {
  struct Case { int row; const char16_t* display; const char16_t* text; unsigned id; const char16_t* idName; };
  const Case cases[] = {
      {5, u"ID_FILE_NEW", u"ID_FILE_NEW", 57600, u"ID_FILE_NEW"},    // row 0's identifier name comes first
      {0, u"ID_FILE_OPEN", u"ID_FILE_OPEN", 57600, u"ID_FILE_NEW"},  // row 0's display name before row 1
      {3, u"Twice", u"Twice", 417, u"ID_FILE_PROPERTIES"},           // rows 3 and 7 share a display name
      {7, u"Twice", u"Twice", 417, u"ID_FILE_PROPERTIES"},
      {223, u"Last", u"Last", 32964, u"ID_SHOW_HIGHLIGHT"},
  };
  CResourceModule host;
  for (const Case& c : cases) host.AddString(pelorn::kFirstCommandDisplayString + c.row, c.display);
  const CResourceModule* previous = AfxSetResourceModule(&host);
  for (const Case& c : cases) {
    EXPECT_EQ(GetCommandID(c.text), c.id) << c.row;
    EXPECT_EQ(GetCommandIDString(c.text), c.idName) << c.row;
  }
  AfxSetResourceModule(previous);
}

TEST(CommandNames, ANameChangedInTheInstalledModuleTakesEffectAtOnce) {
  const unsigned row0 = pelorn::kFirstCommandDisplayString;
  const std::u16string english = GetCommandString(57600u);
  CResourceModule other;
  other.AddString(row0, u"Nuova sessione");
  CResourceModule host;
  const CResourceModule* previous = AfxSetResourceModule(&host);
  EXPECT_EQ(GetCommandID(english), 57600u);  // the default module stands behind
  // The module is already installed when its string changes. The next lookup must see the new name
  // and no longer find the old one, so results kept from earlier lookups may not outlive such a
  // change.
  host.AddString(row0, u"Neue Sitzung");
  EXPECT_EQ(GetCommandID(u"Neue Sitzung"), 57600u);
  EXPECT_EQ(GetCommandID(english), 0u);
  host.AddStrings({{row0, u"Nieuwe sessie"}});
  EXPECT_EQ(GetCommandID(u"Nieuwe sessie"), 57600u);
  EXPECT_EQ(GetCommandID(u"Neue Sitzung"), 0u);
  // Assigning a whole module over the installed one replaces its strings without a call to
  // AddString, and must take effect as well.
  host = other;
  EXPECT_EQ(GetCommandID(u"Nuova sessione"), 57600u);
  AfxSetResourceModule(previous);
  EXPECT_EQ(GetCommandID(english), 57600u);
  EXPECT_EQ(GetCommandID(u"Nieuwe sessie"), 0u);

  // A module that answers by its own means says so when its answers change.
  struct Computed : CResourceModule {
    std::u16string name = u"Eins";
    // Answers for row 0 alone and returns 0 for other ids, which reports that it has no such
    // string.
    int LoadString(unsigned id, std::u16string& out) const override {
      if (id != pelorn::kFirstCommandDisplayString) return 0;
      out = name;
      return 1;
    }
  } computed;
  AfxSetResourceModule(&computed);
  EXPECT_EQ(GetCommandID(u"Eins"), 57600u);
  computed.name = u"Zwei";
  // Setting the member `name` passes through no library call, so without this notice lookups could
  // go on using the former name.
  pelorn::NotifyResourceStringsChanged();
  EXPECT_EQ(GetCommandID(u"Zwei"), 57600u);
  EXPECT_EQ(GetCommandID(u"Eins"), 0u);
  AfxSetResourceModule(previous);
}
