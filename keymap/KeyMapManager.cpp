/*
 * Turns the key map file into an accelerator table and remembers what each non-menu command number
 * stands for. LoadKeymapFile clears the action lists, then parses each entry, stores its action
 * under a command number from its function's range, and swaps in a new table. GetCurActionString
 * and GetEnumStrings later map those numbers back to text, so they answer for the most recent
 * load. ModifyAccel changes a table in memory, while SetAction, ClearAll and Reset work on a
 * CKeymapFile and leave the table and lists alone.
 */
#include <pelorn/keymap/KeyMapManager.h>

#include <algorithm>
#include <new>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/keymap/KeymapRules.h>
#include <pelorn/platform/Text.h>

namespace {

constexpr unsigned kEscapeToLocalShell = 162;  // ID_ESCAPE_TO_LOCALSHELL

// Appends (command, data) to an action list; the command is the next of the function's
// range, or 0 when the range is full (the binding then does nothing).
template <class List>
unsigned int AppendAction(List& list, int function, std::u16string_view data) {
  // The command is the range start plus the list index, so a third action gets start + 2. A full
  // range yields 0, which LoadKeymapFile treats as nothing to bind.
  if (list.size() >= pelorn::kActionRangeSize) return 0;
  const unsigned int command = pelorn::ActionRangeStart(function) +
                               static_cast<unsigned int>(list.size());
  list.push_back({command, std::u16string(data)});
  return command;
}

// The description is left untrimmed, so blanks or line breaks at its ends survive.
void TrimItem(CKeymapItem& item) {
  item.m_strKey = pelorn::Trim(item.m_strKey);
  item.m_strFunction = pelorn::Trim(item.m_strFunction);
  item.m_strAction = pelorn::Trim(item.m_strAction);
  item.m_strParameter = pelorn::Trim(item.m_strParameter);
}

// Action and parameter of a stored action of `function`: "path|parameters" for scripts and
// programs, the whole text otherwise.
void SetActionTexts(CKeymapItem& item, int function, const std::u16string& stored) {
  if (function == pelorn::kFunctionRunScript || function == pelorn::kFunctionLaunchApp) {
    // Without a "|" the parameter is not assigned; it is empty then because both GetEnumStrings
    // overloads reset the item first.
    SplitPathAndParam(stored, item.m_strAction, item.m_strParameter);
  } else {
    item.m_strAction = stored;
  }
}

}  // namespace

CKeyMapManager::CKeyMapManager(unsigned int acceleratorResource, int viewOnly)
    : m_bViewOnly(viewOnly), m_nAcceleratorResource(acceleratorResource) {}

CKeyMapManager::~CKeyMapManager() = default;

// Restarts command numbering at the start of each range. Pointers from FindAction and command
// numbers of an earlier load lose their meaning here.
void CKeyMapManager::ClearActions() {
  m_strLocalShellKey.clear();
  m_keptOutKeys.clear();
  m_sendTextActions.clear();
  m_sendFileActions.clear();
  m_scriptActions.clear();
  m_appActions.clear();
}

unsigned int CKeyMapManager::AddAction(int function, std::u16string_view rest) {
  switch (function) {
    case pelorn::kFunctionSendText: return AppendAction(m_sendTextActions, function, rest);
    case pelorn::kFunctionRunScript: return AppendAction(m_scriptActions, function, rest);
    case pelorn::kFunctionLaunchApp: return AppendAction(m_appActions, function, rest);
    case pelorn::kFunctionSendTextFile: return AppendAction(m_sendFileActions, function, rest);
    default: return 0;
  }
}

// The result points into an action list, so it must not be kept across ClearActions or AddAction.
// Null means the function keeps no list or the command is not in it.
const std::u16string* CKeyMapManager::FindAction(int function, unsigned int command) const {
  // The member pointer is passed in because each action struct names its text field differently.
  auto find = [command](const auto& list, auto member) -> const std::u16string* {
    for (const auto& action : list) {
      if (action.command == command) return &(action.*member);
    }
    return nullptr;
  };
  switch (function) {
    case pelorn::kFunctionSendText: return find(m_sendTextActions, &tagKEYSENDSTR::text);
    case pelorn::kFunctionRunScript:
      return find(m_scriptActions, &tagKEYRUNSCRIPT::pathAndParams);
    case pelorn::kFunctionLaunchApp: return find(m_appActions, &tagKEYLAUNCHAPP::pathAndParams);
    case pelorn::kFunctionSendTextFile: return find(m_sendFileActions, &tagKEYSENDFILE::path);
    default: return nullptr;
  }
}

// The new table comes back through `table`; the return value is null on every path.
HACCEL CKeyMapManager::LoadKeymapFile(HACCEL& table, int noSave) {
  CKeymapFile file(m_nAcceleratorResource, this);
  m_bLastFileUnreadable = file.IsUnreadable();
  const bool oldLineBreaks = file.GetVersion() < pelorn::kCrLfFileVersion;
  // The entries are read where the content holds them. A file old enough to have its send
  // texts repaired is changed while it is read, so its entries are copied first.
  std::vector<tagENUMKEYCOMBI> copies;
  // These views point into `file` or `copies`, so both must outlive the loop and neither may
  // change while its views are in use.
  std::vector<std::pair<std::u16string_view, std::u16string_view>> entries;
  if (!m_bLastFileUnreadable) {
    if (oldLineBreaks) {
      file.EnumerateKeyCombination(copies, 0);
      for (const tagENUMKEYCOMBI& entry : copies) entries.emplace_back(entry.key, entry.value);
    } else {
      entries = file.KeyCombinationViews();
    }
  }
  ClearActions();

  // One slot per entry, filled from the front. Dropped entries leave zeroed slots at the end: 5
  // entries with 2 dropped give 3 bindings, then 2 blanks.
  std::vector<ACCEL> accels(entries.size());
  size_t cursor = 0;
  for (const auto& [entryKey, entryValue] : entries) {
    ACCEL& accel = accels[cursor];
    accel = ACCEL{};
    // A bad key text does not end the step yet: an old send text under it still gets its line
    // breaks repaired below.
    const bool parsed = pelorn::ParseKeyText(entryKey, accel);
    pelorn::ValueHeadView head = pelorn::ParseValueHeadView(pelorn::ValueData(entryValue));
    if (head.function < 0) {
      accel = ACCEL{};  // binds nothing; the slot is reused
      continue;
    }
    unsigned int command = 0;
    std::u16string repaired;  // the data of an old send text, its line breaks mended
    if (head.function == pelorn::kFunctionMenuCommand) {
      command = pelorn::CommandIdOf(head.rest);
      // Noted before the kept-out check, so the key is known even when it stays out of the table.
      // With several such entries the last one wins.
      if (command == kEscapeToLocalShell && parsed) m_strLocalShellKey = KeyTextFromAccel(accel);
    } else {
      if (head.function == pelorn::kFunctionSendText && oldLineBreaks) {
        pelorn::ValueParts parts = pelorn::SplitDescription(std::u16string(entryValue));
        if (pelorn::RepairOldLineBreaks(parts.data)) {
          // Stored under the canonical key text, keeping the description, unless another
          // entry already has that text (its binding is not overwritten).
          const std::u16string key = parsed ? KeyTextFromAccel(accel) : std::u16string(entryKey);
          std::u16string storedKey = key;
          // For example, "Shift+Ctrl+F2" moves to "Ctrl+Shift+F2" unless that key exists, in which
          // case the repaired text stays under the old spelling. A difference in case alone is not
          // taken as another entry.
          if (key != entryKey) {
            if (file.HasKey(pelorn::kKeyMapSection, key) && !pelorn::EqualsNoCase(key, entryKey))
              storedKey = entryKey;
            else
              file.DeleteKey(pelorn::kKeyMapSection, std::u16string(entryKey));
          }
          file.SetValue(pelorn::kKeyMapSection, storedKey, pelorn::JoinDescription(parts));
          // Moved only after JoinDescription has used the parts. The head is parsed again from
          // `repaired`, which outlives this block, because AddAction reads its text below.
          repaired = std::move(parts.data);
          head = pelorn::ParseValueHeadView(repaired);
        }
      }
      command = AddAction(head.function, head.rest);
    }
    accel.cmd = static_cast<unsigned short>(command);
    // An entry without a key or a command stays out of the table: an accelerator with
    // command 0 (or the part of a key text that parsed) would take the key from the terminal.
    if (!parsed || command == 0) {
      accel = ACCEL{};
      continue;
    }
    if (pelorn::IsKeptOutKey(accel)) {
      // Recorded with its command already set, so the binding can still be listed with its action.
      m_keptOutKeys.push_back(accel);
      accel = ACCEL{};  // the slot is reused by the next entry
      continue;
    }
    ++cursor;
  }

  if (!accels.empty()) {
    // The old table is destroyed only once the new one exists; if creation fails, the caller's
    // handle stays valid. With no entries the table is not replaced.
    if (HACCEL fresh = pelorn::CreateAcceleratorTable(accels)) {
      DestroyAcceleratorTable(table);
      table = fresh;
    }
  }
  // Saving stamps the current version along with any repaired texts. An unreadable file is not
  // written, so its content is not overwritten.
  if (!noSave && !m_bLastFileUnreadable) {
    file.SetValue(pelorn::kInfoSection, pelorn::kVersionKey, pelorn::kCurrentFileVersion);
    file.Write();
  }
  return nullptr;
}

// Scripts and programs come back in the stored "path|parameters" form; an unknown command gives
// empty text.
std::u16string CKeyMapManager::GetCurActionString(int function, unsigned int command) {
  if (function == pelorn::kFunctionMenuCommand) return GetCommandString(command);
  const std::u16string* stored = FindAction(function, command);
  return stored ? *stored : std::u16string();
}

int CKeyMapManager::GetEnumStrings(CKeymapItem* item, const tagENUMKEYCOMBI& entry) {
  if (!item) return 0;
  *item = CKeymapItem{};
  item->m_strKey = entry.key;
  // The description is split off first, so that the head and action are parsed from the data
  // alone.
  const pelorn::ValueParts parts = pelorn::SplitDescription(entry.value);
  if (!parts.description.empty()) {
    item->m_strDescription = parts.description;
    pelorn::ReplaceAll(item->m_strDescription, u"\\r\\n", u"\r\n");
  }
  const pelorn::ValueHead head = pelorn::ParseValueHead(parts.data);
  if (head.function >= 0) {
    item->m_strFunction = pelorn::ActionKindName(head.function);
    SetActionTexts(*item, head.function, head.rest);
  }
  // Trimming comes before the test below, so a key made of blanks counts as empty and returns 0.
  TrimItem(*item);
  return item->m_strKey.empty() ? 0 : 1;
}

// Works from the command number alone: its range gives the function, and the lists of the last
// load give the text. The description stays empty, since an accelerator has none.
int CKeyMapManager::GetEnumStrings(CKeymapItem* item, const ACCEL& entry) {
  if (!item) return 0;
  *item = CKeymapItem{};
  item->m_strKey = KeyTextFromAccel(entry);
  const int function = pelorn::FunctionOfCommand(entry.cmd);
  item->m_strFunction = pelorn::ActionKindName(function);
  if (function == pelorn::kFunctionMenuCommand) {
    item->m_strAction = GetCommandString(entry.cmd);
  } else if (const std::u16string* stored = FindAction(function, entry.cmd)) {
    SetActionTexts(*item, function, *stored);
  }
  TrimItem(*item);
  return item->m_strKey.empty() ? 0 : 1;
}

unsigned int CKeyMapManager::GetCmdId(const std::u16string& value) {
  // Skips a three-character head: "[0]ID_FILE_NEW" is looked up as "ID_FILE_NEW". A value of three
  // characters or fewer is looked up as empty text.
  return GetCommandID(value.size() > 3 ? value.substr(3) : std::u16string());
}

int CKeyMapManager::ModifyAccel(HACCEL& table, const ACCEL& entry) {
  try {
    std::vector<ACCEL> entries = pelorn::AcceleratorEntries(table);
    entries.reserve(entries.size() + 1);
    // An existing entry also matches when it has FNOINVERT and the given one lacks it; the update
    // then takes the given flags, dropping FNOINVERT.
    auto same = std::find_if(entries.begin(), entries.end(), [&entry](const ACCEL& e) {
      return e.key == entry.key &&
             (e.fVirt == entry.fVirt || e.fVirt == (entry.fVirt | FNOINVERT));
    });
    if (same != entries.end()) {
      same->fVirt = entry.fVirt;
      same->cmd = entry.cmd;
    } else {
      entries.push_back(entry);
    }
    HACCEL fresh = pelorn::CreateAcceleratorTable(entries);
    if (!fresh) return 0;
    // Everything that can fail comes before this point, so a return of 0 leaves the caller's table
    // intact. On success the old handle is dead, and other copies of it must be refreshed.
    DestroyAcceleratorTable(table);
    table = fresh;
    return 1;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

// Changes the file only; the binding takes effect at the next LoadKeymapFile. The key and value
// are passed on as given, without being put in canonical form here.
int CKeyMapManager::SetAction(HACCEL /*table*/, const std::u16string& key,
                              const std::u16string& value) {
  CKeymapFile file(m_nAcceleratorResource, this);
  file.SetValue(pelorn::kKeyMapSection, key, value);
  return file.Write();
}

int CKeyMapManager::ClearAll() {
  CKeymapFile file(m_nAcceleratorResource, this);
  return file.ClearAll();
}

int CKeyMapManager::Reset() {
  CKeymapFile file(m_nAcceleratorResource, this);
  return file.Reset();
}

int CKeyMapManager::IsMenuCmd(unsigned int /*command*/) { return 0; }
