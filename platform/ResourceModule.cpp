/*
 * Answers lookups of strings, accelerator tables and menus by number, asking the installed module
 * first and the default one after it. DefaultStrings registrations wait in a queue, and the first
 * question about the default module's strings moves them into its map; string reads and writes
 * therefore go through MergeIfDefault before touching that map. Each change to strings advances
 * one shared generation counter, which caches compare. Accelerators and menus bypass both the
 * queue and the counter.
 */
#include <pelorn/platform/ResourceModule.h>

#include <atomic>
#include <mutex>

namespace {
// Borrowed, so the host must keep the module alive for as long as it is installed. Null sends
// lookups straight to the default module.
const CResourceModule* g_hostModule = nullptr;
// Constant-initialised, so registrations run by static constructors in other source files can
// advance it before this file's own dynamic initialisation.
std::atomic<unsigned long long> g_stringsGeneration{0};

using StringTable = std::vector<std::pair<unsigned, const char16_t*>>;

// The DefaultStrings registrations not yet in the default module, in registration order.
// Registering at load only keeps the pairs (the texts are literals); the first question to
// the default module merges them, so a program that shows no text does not build the table.
struct PendingDefaults {
  std::recursive_mutex lock;  // a registration made while merging (a text's own static)
  std::vector<StringTable> tables;
  // Lets a merge with nothing queued return without taking the lock.
  std::atomic<bool> any{false};
};

// Built on first call, so a DefaultStrings object in another source file can register whatever the
// order of static initialisation.
PendingDefaults& Pending() {
  static PendingDefaults pending;
  return pending;
}

CResourceModule& DefaultModule() {
  static CResourceModule module;
  return module;
}

// Filled during merges. A number appears once for each registration that changed its text, so it
// can be listed more than once.
std::vector<unsigned>& Conflicts() {
  static std::vector<unsigned> conflicts;
  return conflicts;
}

// Applies the queued tables in registration order, later texts replacing earlier ones. With {5,
// "A"} and then {5, "B"} queued, the second table finds "A", records 5 as a conflict and leaves
// "B" in the module. The flag stays true until the end, so another thread asking meanwhile waits
// on the lock instead of reading a half-filled map.
void MergePendingDefaults() {
  static thread_local bool merging = false;  // the conflict check below asks the module
  PendingDefaults& pending = Pending();
  if (merging || !pending.any.load(std::memory_order_acquire)) return;
  std::lock_guard<std::recursive_mutex> hold(pending.lock);
  merging = true;
  std::vector<StringTable> tables;
  // Emptying the queue first means a registration made during the loop lands in the pending list,
  // not in the vector being walked; the final store then leaves the flag true for the next merge.
  tables.swap(pending.tables);
  CResourceModule& module = DefaultModule();
  for (const StringTable& strings : tables) {
    // The whole table is compared before any of it is added, so conflicts are found against
    // earlier content, not between two entries of the same table.
    for (const auto& [id, text] : strings) {
      std::u16string known;
      if (module.LoadString(id, known) && known != (text ? text : u"")) Conflicts().push_back(id);
    }
    for (const auto& [id, text] : strings) module.AddString(id, text ? text : u"");
  }
  merging = false;
  pending.any.store(!pending.tables.empty(), std::memory_order_release);
}

// Before anything reads the default module's strings whole or adds to them: the pending
// registrations first, so that what is added now stays in front of what was registered before.
void MergeIfDefault(const CResourceModule* module) {
  if (module == &DefaultModule()) MergePendingDefaults();
}
}  // namespace

// Merging first gives a copy of the default module its queued strings too; they would otherwise be
// missing from the copy.
CResourceModule::CResourceModule(const CResourceModule& other) {
  MergeIfDefault(&other);
  m_strings = other.m_strings;
  m_accelerators = other.m_accelerators;
  m_menus = other.m_menus;
}

CResourceModule& CResourceModule::operator=(const CResourceModule& other) {
  MergeIfDefault(&other);
  m_strings = other.m_strings;
  m_accelerators = other.m_accelerators;
  m_menus = other.m_menus;
  pelorn::NotifyResourceStringsChanged();
  return *this;
}

CResourceModule::~CResourceModule() = default;

// Leaves `out` untouched when the number is missing, so callers can try the next module with the
// same variable. A stored empty text still counts as found.
int CResourceModule::LoadString(unsigned id, std::u16string& out) const {
  MergeIfDefault(this);
  auto it = m_strings.find(id);
  if (it == m_strings.end()) return 0;
  out = it->second;
  return 1;
}

// The pointer leads into the map: adding other numbers leaves it valid, while adding the same
// number again replaces the table it points to.
const std::vector<ACCEL>* CResourceModule::FindAccelerators(unsigned id) const {
  auto it = m_accelerators.find(id);
  return it == m_accelerators.end() ? nullptr : &it->second;
}

const std::vector<ResourceMenuItem>* CResourceModule::FindMenu(unsigned id) const {
  auto it = m_menus.find(id);
  return it == m_menus.end() ? nullptr : &it->second;
}

int CResourceModule::TranslateText(const std::u16string&, std::u16string&) const { return 0; }

std::vector<unsigned> CResourceModule::StringIds() const {
  MergeIfDefault(this);
  std::vector<unsigned> ids;
  for (const auto& entry : m_strings) ids.push_back(entry.first);
  return ids;
}

// No merge is needed here, because registrations carry strings and no menus.
std::vector<unsigned> CResourceModule::MenuIds() const {
  std::vector<unsigned> ids;
  for (const auto& entry : m_menus) ids.push_back(entry.first);
  return ids;
}

// A module behind itself would make its lookups recurse without end, so that case becomes null.
// The chain must end in a plain module or null.
void CResourceModuleOverlay::SetBehind(const CResourceModule* behind) {
  m_behind = behind == this ? nullptr : behind;
  pelorn::NotifyResourceStringsChanged();
}

// The qualified call searches this module's own map. With nothing behind, a miss returns 0, and it
// is AfxLoadString that then turns to the default module.
int CResourceModuleOverlay::LoadString(unsigned id, std::u16string& out) const {
  if (CResourceModule::LoadString(id, out)) return 1;
  return m_behind ? m_behind->LoadString(id, out) : 0;
}

const std::vector<ACCEL>* CResourceModuleOverlay::FindAccelerators(unsigned id) const {
  if (const auto* table = CResourceModule::FindAccelerators(id)) return table;
  return m_behind ? m_behind->FindAccelerators(id) : nullptr;
}

const std::vector<ResourceMenuItem>* CResourceModuleOverlay::FindMenu(unsigned id) const {
  if (const auto* menu = CResourceModule::FindMenu(id)) return menu;
  return m_behind ? m_behind->FindMenu(id) : nullptr;
}

int CResourceModuleOverlay::TranslateText(const std::u16string& english, std::u16string& out) const {
  return m_behind ? m_behind->TranslateText(english, out) : 0;
}

void CResourceModule::AddString(unsigned id, std::u16string text) {
  MergeIfDefault(this);
  m_strings[id] = std::move(text);
  // Advanced after the map has changed, so a cache that sees the new number reads the new text.
  pelorn::NotifyResourceStringsChanged();
}

// A null text is stored as an empty string, and the whole batch advances the generation once.
void CResourceModule::AddStrings(
    std::initializer_list<std::pair<unsigned, const char16_t*>> strings) {
  MergeIfDefault(this);
  for (const auto& [id, text] : strings) m_strings[id] = text ? text : u"";
  pelorn::NotifyResourceStringsChanged();
}

void CResourceModule::AddAccelerators(unsigned id, std::vector<ACCEL> table) {
  m_accelerators[id] = std::move(table);
}

void CResourceModule::AddMenu(unsigned id, std::vector<ResourceMenuItem> items) {
  m_menus[id] = std::move(items);
}

CResourceModule& AfxGetDefaultResourceModule() {
  MergePendingDefaults();
  return DefaultModule();
}

const CResourceModule& AfxGetResourceModule() {
  return g_hostModule ? *g_hostModule : AfxGetDefaultResourceModule();
}

const CResourceModule* AfxSetResourceModule(const CResourceModule* module) {
  const CResourceModule* previous = g_hostModule;
  g_hostModule = module;
  pelorn::NotifyResourceStringsChanged();
  return previous;
}

std::u16string AfxLoadString(unsigned id) {
  std::u16string text;
  if (g_hostModule && g_hostModule->LoadString(id, text)) return text;
  AfxGetDefaultResourceModule().LoadString(id, text);
  return text;
}

// A table the host holds hides the default one even when it is empty; only a null answer falls
// through.
const std::vector<ACCEL>* AfxFindAccelerators(unsigned id) {
  if (g_hostModule) {
    if (const auto* table = g_hostModule->FindAccelerators(id)) return table;
  }
  return AfxGetDefaultResourceModule().FindAccelerators(id);
}

const std::vector<ResourceMenuItem>* AfxFindMenu(unsigned id) {
  if (g_hostModule) {
    if (const auto* menu = g_hostModule->FindMenu(id)) return menu;
  }
  return AfxGetDefaultResourceModule().FindMenu(id);
}

std::u16string AfxTranslateText(const std::u16string& english) {
  std::u16string text;
  if (g_hostModule && g_hostModule->TranslateText(english, text)) return text;
  return english;
}

namespace pelorn {
unsigned long long ResourceStringsGeneration() { return g_stringsGeneration.load(); }

void NotifyResourceStringsChanged() { ++g_stringsGeneration; }

// Copies the pairs but not the characters, hence the lifetime rule for the texts. The generation
// advances although nothing is merged yet, because a cache built earlier may lack these strings.
DefaultStrings::DefaultStrings(
    std::initializer_list<std::pair<unsigned, const char16_t*>> strings) {
  PendingDefaults& pending = Pending();
  {
    std::lock_guard<std::recursive_mutex> hold(pending.lock);
    pending.tables.emplace_back(strings);
    pending.any.store(true, std::memory_order_release);
  }
  NotifyResourceStringsChanged();
}

// Merges first, since a conflict is detected only when its table is applied.
std::vector<unsigned> ConflictingDefaultStrings() {
  MergePendingDefaults();
  return Conflicts();
}
}  // namespace pelorn
