#include <pelorn/quick_commands/QuickCommandList.h>

#include <climits>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <algorithm>
#include <vector>
#include <utility>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/IniFileUpdate.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/QuickButtonText.h>
#include <pelorn/shared_ui/PelornIniFile.h>

namespace {

constexpr const char16_t* kButtons = u"QuickButton";
constexpr const char16_t* kInfo = u"Info";
constexpr const char16_t* kCurrentVersion = u"8.2";
constexpr int kLegacySlots = 12;

const pelorn::DefaultStrings kStrings{
    {IDS_QUICK_SET_NOT_SAVED, u"The quick button set could not be saved to \"%s\": %s."},
};

// Used on both ways: FormatSet skips a command of another type and LoadCurrent drops such a
// button.
bool IsActionType(int type) { return type >= 0 && type <= 4; }

// Which reader a set file takes, from its "Info"/"Version" text.
enum class SetLayout { Slots, OneValuePerButton, Current, Unreadable };

// Whether the "QuickButton" section holds a key of the slot layout ("Count", "Type_N"):
// without one, the slot reader finds no button in it, and its rewrite would be an empty set.
bool HoldsSlotKeys(const CIniFile& ini) {
  constexpr std::u16string_view kType = u"Type_";
  for (const auto& [name, value] : ini.GetEntries(kButtons)) {
    if (pelorn::EqualsNoCase(name, u"Count")) return true;
    if (name.size() > kType.size() && pelorn::EqualsNoCase(name.substr(0, kType.size()), kType))
      return true;
  }
  return false;
}

// A version is one digit, ".", one digit, up to the current "8.2"; anything else ("10.0",
// "8.10", "9.0") is a layout this reader does not know, and reading it as an older one would
// lose it at the rewrite. A file without a version is the slot layout only when its
// "QuickButton" section holds that layout's keys; otherwise (a note, an empty file, buttons
// of a later layout without their "Info") it holds no set this reader can read.
SetLayout LayoutOf(const std::u16string& version, bool hasSlotKeys) {
  if (version.empty()) return hasSlotKeys ? SetLayout::Slots : SetLayout::Unreadable;
  const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  if (version.size() != 3 || !digit(version[0]) || version[1] != u'.' || !digit(version[2]))
    return SetLayout::Unreadable;
  // Comparing as text is right only because the check above left exactly digit, dot, digit; "8.10"
  // would otherwise sort before "8.2".
  if (version.compare(u"6.0") < 0) return SetLayout::Slots;
  if (version.compare(kCurrentVersion) < 0) return SetLayout::OneValuePerButton;
  if (version == kCurrentVersion) return SetLayout::Current;
  return SetLayout::Unreadable;
}

// "Button_%d_Name" and the like, built without a format parser (this runs per key read).
std::u16string Key(std::u16string_view format, int i) {
  const std::size_t at = format.find(u"%d");
  std::u16string key(format.substr(0, at));
  // Twelve characters are enough for the longest int, "-2147483648", which takes 11.
  char digits[12];
  char* end = std::to_chars(digits, digits + sizeof digits, i).ptr;
  key.append(digits, end);
  key += format.substr(at + 2);
  return key;
}

// The button numbers that keys of the section carry ("Button_3_Name", "Button_3", "Type_3"
// all give 3), below `limit`, in ascending order. Reading only these keeps a damaged
// "Count" from making the reader walk (or invent) billions of absent buttons.
std::vector<int> PresentIndices(const CIniFile& ini, int limit) {
  std::vector<int> indices;
  for (const auto& [key, value] : ini.GetEntries(kButtons)) {
    std::size_t start = key.find(u'_');
    if (start == std::u16string::npos) continue;
    std::size_t end = ++start;
    long long index = 0;
    while (end < key.size() && key[end] >= u'0' && key[end] <= u'9' && index <= INT_MAX)
      index = index * 10 + (key[end++] - u'0');
    if (end == start || (key[start] == u'0' && end - start > 1)) continue;
    if (end < key.size() && key[end] != u'_') continue;
    if (index < limit) indices.push_back(static_cast<int>(index));
  }
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

// The position of the last `c` in `text`, or npos: the same as rfind, four characters at a
// time (a legacy value may be megabytes long, and rfind takes one character per step).
std::size_t FindLast(std::u16string_view text, char16_t c) {
  constexpr std::uint64_t kOnes = 0x0001000100010001u;
  constexpr std::uint64_t kHighs = 0x8000800080008000u;
  const std::uint64_t pattern = kOnes * c;
  std::size_t end = text.size();
  while (end >= 4) {
    std::uint64_t block;
    std::memcpy(&block, text.data() + end - 4, sizeof block);
    block ^= pattern;  // a unit equal to `c` is now zero
    if ((block - kOnes) & ~block & kHighs) break;
    end -= 4;
  }
  return text.substr(0, end).rfind(c);
}

// Fills the action fields of `command` (type already set) from the stored action text.
void SetAction(CQuickCommand& command, std::u16string_view action, std::u16string_view param) {
  switch (command.m_nType) {
    case pelorn::kFunctionMenuCommand:
      command.m_nID = GetCommandID(std::u16string(action));
      command.m_strText = GetCommandString(command.m_nID);
      break;
    case pelorn::kFunctionSendText:
      command.m_strText = pelorn::UnescapeSendText(action);
      break;
    case pelorn::kFunctionRunScript:
      command.m_strScriptPath = action;
      command.m_strParameter = param;
      break;
    case pelorn::kFunctionLaunchApp:
      command.m_strCommand = action;
      command.m_strParameter = param;
      break;
    case pelorn::kFunctionSendTextFile:
      command.m_strTextFile = action;
      break;
  }
}

}  // namespace

namespace pelorn {
std::u16string StoredActionText(const CQuickCommand& c) {
  switch (c.m_nType) {
    case kFunctionMenuCommand: return GetCommandIDString(c.m_nID);
    case kFunctionSendText: return EscapeSendText(c.m_strText);
    case kFunctionRunScript: return c.m_strScriptPath;
    case kFunctionLaunchApp: return c.m_strCommand;
    // Also taken for a type outside 0..4; FormatSet filters those out before it calls.
    default: return c.m_strTextFile;
  }
}

std::u16string StoredParameter(const CQuickCommand& c) {
  // A record can still carry the parameter of an earlier kind; this keeps it out of the file.
  const bool hasParameter = c.m_nType == kFunctionRunScript || c.m_nType == kFunctionLaunchApp;
  return hasParameter ? c.m_strParameter : std::u16string();
}
}  // namespace pelorn

CQuickCommandList::CQuickCommandList() : m_bExpanded(1) {}

CQuickCommandList::CQuickCommandList(const CQuickCommandList& other) : m_bExpanded(1) {
  *this = other;
  // Assignment copies the commands but not this flag, so the copy constructor sets it itself.
  m_bExpanded = other.m_bExpanded;
}

CQuickCommandList::~CQuickCommandList() { RemoveAll(); }

CQuickCommandList& CQuickCommandList::operator=(const CQuickCommandList& other) {
  // Without this test, assigning a list to itself would delete the commands before they could be
  // copied.
  if (this == &other) return *this;
  RemoveAll();
  for (Node* n = other.m_pHead; n; n = n->next) Add(*n->item);
  return *this;
}

// --- list operations -------------------------------------------------------------------

void CQuickCommandList::Link(Node* node, Node* before) {
  // A null `before` appends. Each of the two assignments below updates either a neighbour's
  // pointer or, at an end of the list, m_pHead or m_pTail. node->prev must be read first, as the
  // last assignment overwrites before->prev.
  node->next = before;
  node->prev = before ? before->prev : m_pTail;
  (node->prev ? node->prev->next : m_pHead) = node;
  (before ? before->prev : m_pTail) = node;
  ++m_nCount;
}

// Only detaches the node. The caller frees it, as RemoveAt does, or links it in again, as Move
// does.
void CQuickCommandList::Unlink(Node* node) {
  (node->prev ? node->prev->next : m_pHead) = node->next;
  (node->next ? node->next->prev : m_pTail) = node->prev;
  --m_nCount;
}

CQuickCommandList::Node* CQuickCommandList::NodeAt(int index) const {
  // An index equal to the count gives null, which Move passes to Link to append.
  if (index < 0 || index >= m_nCount) return nullptr;
  Node* n = m_pHead;
  while (index-- > 0) n = n->next;
  return n;
}

CQuickCommand* CQuickCommandList::Add(const CQuickCommand& command) {
  return Append(CQuickCommand(command));
}

CQuickCommand* CQuickCommandList::Append(CQuickCommand&& command) {
  Node* node = new Node{new CQuickCommand(std::move(command)), nullptr, nullptr};
  Link(node, nullptr);
  return node->item;
}

void CQuickCommandList::Delete(CQuickCommand* command) {
  for (Node* n = m_pHead; n; n = n->next) {
    // Compares addresses, not contents: an equal command elsewhere, or a pointer not in the list,
    // removes nothing.
    if (n->item != command) continue;
    delete RemoveAt(n);
    // Must leave the loop here, because n has been freed and its next pointer can no longer be
    // read.
    return;
  }
}

// Frees the node but not the command, which then belongs to the caller; Delete and RemoveAll
// delete it themselves.
CQuickCommand* CQuickCommandList::RemoveAt(POSITION pos) {
  if (!pos) return nullptr;
  CQuickCommand* item = pos->item;
  Unlink(pos);
  delete pos;
  return item;
}

CQuickCommand* CQuickCommandList::FindIndex(int index) const {
  Node* n = NodeAt(index);
  return n ? n->item : nullptr;
}

// `pos` must not be null. It moves to the next node and becomes null after the last one, which
// ends the caller's loop.
CQuickCommand* CQuickCommandList::GetNext(POSITION& pos) const {
  CQuickCommand* item = pos->item;
  pos = pos->next;
  return item;
}

void CQuickCommandList::RemoveAll() {
  while (m_pHead) delete RemoveAt(m_pHead);
}

int CQuickCommandList::Move(int from, int to) {
  Node* node = NodeAt(from);
  if (!node) return -1;
  Unlink(node);
  // `to` is a gap counted before the removal, so a move towards the end shifts it down by one.
  // With A B C D E, moving 1 to 4 takes out B and puts it before E: A C D B E, and the result is
  // its new index 3. A `to` equal to the old count puts the command last.
  int target = from < to ? to - 1 : to;
  Node* before = NodeAt(target);
  Link(node, before);
  return target;
}

int CQuickCommandList::ExistLabel(const std::u16string& label) const {
  for (Node* n = m_pHead; n; n = n->next)
    if (n->item->m_strLabel == label) return 1;
  return 0;
}

// --- files -------------------------------------------------------------------------------

int CQuickCommandList::Save(const std::u16string& path) const {
  CIniFile ini;
  FormatSet(ini);
  const pelorn::FileUpdateResult result = ini.WriteWithReason(path);
  if (result) return 1;
  AfxMessageBox(csFmt(AfxLoadString(IDS_QUICK_SET_NOT_SAVED), path, pelorn::FromUtf8(result.reason)), MB_OK);
  return 0;
}

void CQuickCommandList::FormatSet(CIniFile& ini) const {
  int n = 0;
  for (Node* node = m_pHead; node; node = node->next) {
    const CQuickCommand& c = *node->item;
    // n advances only for written commands, so the numbers have no gaps and match "Count": types
    // 1, -1, 4 become Button_0 and Button_1 with a count of 2.
    if (!IsActionType(c.m_nType)) continue;
    const std::u16string action = pelorn::StoredActionText(c);
    const std::u16string param = pelorn::StoredParameter(c);
    ini.SetValue(kButtons, Key(u"Button_%d_Name", n), c.m_strLabel);
    ini.SetValue(kButtons, Key(u"Button_%d_Type", n), c.m_nType);
    ini.SetValue(kButtons, Key(u"Button_%d_Icon", n), c.m_nIcon);
    ini.SetValue(kButtons, Key(u"Button_%d_Dest", n), c.m_nExecDest);
    ini.SetValue(kButtons, Key(u"Button_%d_Action", n), action);
    ini.SetValue(kButtons, Key(u"Button_%d_Param", n), param);
    ini.SetValue(kButtons, Key(u"Button_%d_Desc", n), pelorn::EscapeLineBreaks(c.m_strDescription));
    ++n;
  }
  ini.SetValue(kInfo, u"Version", kCurrentVersion);
  ini.SetValue(kInfo, u"Count", n);
  ini.SetValue(kInfo, u"Expanded", m_bExpanded);
}

int CQuickCommandList::Load(const std::u16string& path) {
  RemoveAll();
  if (!DoesFileExist(path)) return 0;
  CPelornIniFile ini(path.c_str());
  if (ini.GetFilePath().empty()) {
    // Not readable as a text file: it looks empty, so it must not be converted (that would
    // replace it with an empty set).
    __WriteInfoAppLog(1, u"QuickButton: cannot read %s; the file is left as it is", path);
    return 0;
  }
  const std::u16string version = ini.GetValue(kInfo, u"Version", u"");
  switch (LayoutOf(version, version.empty() && HoldsSlotKeys(ini))) {
    case SetLayout::Unreadable:
      __WriteInfoAppLog(1, u"QuickButton: %s holds no quick button set of a known version "
                           u"(\"%s\"); the file is left as it is", path, version);
      return 0;
    case SetLayout::Slots:
      LoadLessThen60(ini);
      SaveUpgrade(path);
      return 1;
    case SetLayout::OneValuePerButton:
      m_bExpanded = ini.GetValue(kInfo, u"Expanded", 1);
      LoadLessThen82(ini);
      SaveUpgrade(path);
      return 1;
    case SetLayout::Current:
      break;
  }
  m_bExpanded = ini.GetValue(kInfo, u"Expanded", 1);
  LoadCurrent(ini, ini.GetValue(kInfo, u"Count", 0));
  return 1;
}

int CQuickCommandList::SaveUpgrade(const std::u16string& path) const {
  CIniFile content;
  FormatSet(content);
  // The file was just read in full; one that turned into something else since is left alone.
  const pelorn::FileUpdateResult result = pelorn::UpdateIniFile(
      path,
      [&content](CIniFile& file) {
        file = content;
        return pelorn::FileChange::Upgrade;
      },
      pelorn::OnMissing::Create, pelorn::OnDamaged::Refuse);
  if (result) return 1;
  AfxMessageBox(csFmt(AfxLoadString(IDS_QUICK_SET_NOT_SAVED), path, pelorn::FromUtf8(result.reason)), MB_OK);
  return 0;
}

void CQuickCommandList::LoadCurrent(const CPelornIniFile& ini, int count) {
  std::u16string key;  // "Button_<i>_" and the field name, built in place for every read
  for (int i : PresentIndices(ini, count)) {
    key = Key(u"Button_%d_", i);
    const std::size_t prefix = key.size();
    const auto name = [&](std::u16string_view field) -> const std::u16string& {
      key.resize(prefix);
      key += field;
      return key;
    };
    const auto text = [&](std::u16string_view field) {
      const std::u16string* value = ini.FindValue(kButtons, name(field));
      return value ? std::u16string_view(*value) : std::u16string_view();
    };
    CQuickCommand c;
    c.m_nType = ini.GetValue(kButtons, name(u"Type"), 0);
    if (!IsActionType(c.m_nType)) continue;
    c.m_strLabel = text(u"Name");
    c.m_nIcon = ini.GetValue(kButtons, name(u"Icon"), 1);
    c.m_nExecDest = ini.GetValue(kButtons, name(u"Dest"), 0);
    c.m_strDescription = pelorn::UnescapeLineBreaks(std::u16string(text(u"Desc")));
    SetAction(c, text(u"Action"), text(u"Param"));
    Append(std::move(c));
  }
}

void CQuickCommandList::LoadLessThen82(const CPelornIniFile& ini) {
  const std::u16string version = ini.GetValue(kInfo, u"Version", u"");
  const int count = ini.GetValue(kInfo, u"Count", 0);
  for (int i : PresentIndices(ini, count)) {
    CQuickCommand c;
    const std::u16string* value = ini.FindValue(kButtons, Key(u"Button_%d", i));
    if (ParseLegacyButton(value ? std::u16string_view(*value) : std::u16string_view(), version, c))
      Append(std::move(c));
  }
}

// One "label\n[type,icon]body;description" value of the layouts 6.0 to 8.1.
bool CQuickCommandList::ParseLegacyButton(std::u16string_view value,
                                          const std::u16string& version, CQuickCommand& c) const {
  const std::size_t p = value.find(u"\\n");
  if (p == std::u16string::npos || p == 0) return false;
  c.m_strLabel = value.substr(0, p);
  const std::u16string_view rest = value.substr(p + 2);
  const std::size_t q = rest.find(u']');
  if (q == std::u16string::npos || q == 0) return false;
  const pelorn::ActionHead head = pelorn::ParseActionHead(rest.substr(0, q + 1));
  c.m_nType = head.numbers > 0 ? head.first : -1;
  c.m_nIcon = pelorn::IconFromHead(head);
  // The body is read where it stands; only a repair or a conversion makes a copy of it.
  std::u16string_view body = rest.substr(q + 1);
  std::u16string repaired;
  if (version == u"8.0" || version == u"8.1") {
    repaired = body;
    UpdateParsingBug(repaired, version, c.m_nType);
    body = repaired;
  }
  const std::size_t semicolon = FindLast(body, u';');
  if (semicolon != std::u16string::npos) {
    c.m_strDescription = pelorn::UnescapeLineBreaks(std::u16string(body.substr(semicolon + 1)));
    body = body.substr(0, semicolon);
  }
  switch (c.m_nType) {
    case pelorn::kFunctionSendText:
      if (version.compare(u"7.5") < 0) {
        std::u16string old(body);
        pelorn::ReplaceAll(old, u"\\n", u"\\r\\n");
        c.m_strText = pelorn::UnescapeSendText(old);
      } else {
        c.m_strText = pelorn::UnescapeSendText(body);
      }
      return true;
    case pelorn::kFunctionRunScript:
      SplitPathAndParam(std::u16string(body), c.m_strScriptPath, c.m_strParameter);
      return true;
    case pelorn::kFunctionLaunchApp:
      SplitPathAndParam(std::u16string(body), c.m_strCommand, c.m_strParameter);
      return true;
    case pelorn::kFunctionMenuCommand:
    case pelorn::kFunctionSendTextFile:
      SetAction(c, body, {});
      return true;
    default:
      return false;
  }
}

void CQuickCommandList::UpdateParsingBug(std::u16string& body, const std::u16string& /*version*/,
                                         int type) const {
  switch (type) {
    case pelorn::kFunctionMenuCommand:
    case pelorn::kFunctionSendText:
      // For example `ls:Lists files` becomes `ls;Lists files`; every colon in the body is
      // replaced.
      pelorn::ReplaceAll(body, u":", u";");
      return;
    case pelorn::kFunctionSendTextFile: {
      const std::size_t k = body.rfind(u':');
      // The last colon counts as the separator only if what stands before it is an existing file;
      // otherwise the body stays as it is.
      if (k == std::u16string::npos || !DoesFileExist(body.substr(0, k))) return;
      std::u16string tail = body.substr(k);
      pelorn::ReplaceAll(tail, u":", u";");
      body = body.substr(0, k) + tail;
      return;
    }
    case pelorn::kFunctionRunScript:
    case pelorn::kFunctionLaunchApp: {
      // The last "|" parts path from parameters, and the two sides are treated differently: colons
      // in the path are kept, those after it become semicolons, so `/opt/app|-v:note` gives
      // `/opt/app|-v;note`.
      const std::size_t k = body.rfind(u'|');
      if (k == std::u16string::npos) return;
      std::u16string left = body.substr(0, k);
      std::u16string rest = body.substr(k);
      // Here a "|" stands before the drive colon: `C|:\a.exe|-v` becomes `C:\a.exe|-v`, but only
      // when the repaired path exists. Nothing after the last "|" is changed in this case.
      if (pelorn::ReplaceAll(left, u"|:\\", u":\\") > 0) {
        if (DoesFileExist(left)) body = left + rest;
        return;
      }
      if (rest.find(u':') == std::u16string::npos) return;
      pelorn::ReplaceAll(rest, u":", u";");
      body = left + rest;
      return;
    }
    default:
      return;
  }
}

// --- the oldest layout ------------------------------------------------------------------

void CQuickCommandList::LoadLessThen60(const CPelornIniFile& ini) {
  const int count = ini.GetValue(kButtons, u"Count", 0);
  // At least twelve slots are considered: a count of 5 still reads Type_11, while a count of 20
  // raises the limit to 20.
  const int slots = count > kLegacySlots ? count : kLegacySlots;
  // Old kinds 0 text, 1 text file, 2 application, 3 script.
  static constexpr int kNewType[] = {pelorn::kFunctionSendText, pelorn::kFunctionSendTextFile,
                                     pelorn::kFunctionLaunchApp, pelorn::kFunctionRunScript};
  for (int i : PresentIndices(ini, slots)) {
    // The default 4 lies outside the old kinds 0..3, so a slot without a type is skipped. The
    // range test also guards the index into kNewType.
    const int old = ini.GetValue(kButtons, Key(u"Type_%d", i), 4);
    if (old < 0 || old > 3) continue;
    CQuickCommand c;
    c.m_nType = kNewType[old];
    c.m_strLabel = ini.GetValue(kButtons, Key(u"Label_%d", i), u"");
    c.m_strText = ini.GetValue(kButtons, Key(u"Text_%d", i), u"");
    pelorn::ReplaceAll(c.m_strText, u"$(HOST_NAME)", u"%HOSTNAME");
    c.m_bAppendCR = ini.GetValue(kButtons, Key(u"CR_%d", i), 0);
    // FormatSet does not write m_bAppendCR, so the carriage return is carried over as the
    // characters `\n` at the end of the text; otherwise the rewrite after loading would lose it.
    if (c.m_bAppendCR) c.m_strText += u"\\n";
    // All paths are read whatever the kind, but StoredActionText writes only the one that belongs
    // to it, so the others last only until the set is loaded again.
    c.m_strTextFile = ini.GetValue(kButtons, Key(u"TextFile_%d", i), u"");
    c.m_strCommand = ini.GetValue(kButtons, Key(u"Command_%d", i), u"");
    c.m_strParameter = ini.GetValue(kButtons, Key(u"Parameter_%d", i), u"");
    pelorn::ReplaceAll(c.m_strParameter, u"$(HOST_NAME)", u"%HOSTNAME");
    c.m_strScriptPath = ini.GetValue(kButtons, Key(u"ScriptFile_%d", i), u"");
    Add(c);
  }
}
