/*
 * Keeps the table of names in two maps, name to number and number to name with its count of users,
 * behind one mutex. Adding a new name and dropping the last user change both maps under the same
 * lock, so the two always agree. Lookups take that lock too and hand out copies, never a reference
 * into the table.
 */
#include <pelorn/platform/Atoms.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

// String atoms take the numbers 0xC000..0xFFFF, as the host expects of them.
constexpr ATOM kFirstAtom = 0xC000;
// 0x10000 - 0xC000 = 0x4000, so 16384 atoms can exist at once.
constexpr std::size_t kAtomSlots = 0x10000 - kFirstAtom;

struct AtomEntry {
  std::u16string name;
  unsigned users = 0;
};

struct AtomTable {
  std::mutex lock;
  std::map<std::u16string, ATOM> byName;
  std::map<ATOM, AtomEntry> byAtom;
  ATOM nextFree = kFirstAtom;
};

AtomTable& Table() {
  static AtomTable table;
  return table;
}

bool ValidName(const char16_t* name) {
  return name && *name && std::char_traits<char16_t>::length(name) <= pelorn::kMaxAtomName;
}

}  // namespace

ATOM GlobalAddAtomW(const char16_t* name) {
  if (!ValidName(name)) return 0;
  AtomTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  const std::u16string text(name);
  if (auto it = t.byName.find(text); it != t.byName.end()) {
    ++t.byAtom[it->second].users;
    return it->second;
  }
  // A full table must be turned away here: with every number taken, the search below would never
  // end.
  if (t.byAtom.size() >= kAtomSlots) return 0;
  // The next number not in use, from where the last one was given (numbers wrap round).
  ATOM atom = t.nextFree;
  while (t.byAtom.count(atom)) atom = atom == 0xFFFF ? kFirstAtom : static_cast<ATOM>(atom + 1);
  // Adding one to 0xFFFF would give 0, the failure value, hence the jump back to 0xC000. A deleted
  // number is not given out again until the counter comes round to it.
  t.nextFree = atom == 0xFFFF ? kFirstAtom : static_cast<ATOM>(atom + 1);
  t.byAtom[atom] = AtomEntry{text, 1};
  t.byName.emplace(text, atom);
  return atom;
}

ATOM GlobalFindAtomW(const char16_t* name) {
  if (!ValidName(name)) return 0;
  AtomTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  const auto it = t.byName.find(name);
  return it == t.byName.end() ? 0 : it->second;
}

UINT GlobalGetAtomNameW(ATOM atom, char16_t* buffer, int nSize) {
  if (!buffer || nSize <= 0) return 0;
  // AtomName takes the table's lock itself, and the mutex is not recursive, so the lock must not
  // be held here.
  const std::u16string name = pelorn::AtomName(atom);
  if (name.empty()) {
    buffer[0] = 0;
    return 0;
  }
  // One unit is kept for the terminator: with nSize 4, "Folder" is copied as "Fol" and 3 is
  // returned.
  const std::size_t n = std::min(name.size(), static_cast<std::size_t>(nSize - 1));
  std::copy_n(name.data(), n, buffer);
  buffer[n] = 0;
  return static_cast<UINT>(n);
}

ATOM GlobalDeleteAtom(ATOM atom) {
  AtomTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  const auto it = t.byAtom.find(atom);
  if (it == t.byAtom.end()) return atom;
  if (--it->second.users == 0) {
    // byName goes first, because the name used as its key lives in the entry that the next line
    // destroys.
    t.byName.erase(it->second.name);
    t.byAtom.erase(it);
  }
  return 0;
}

namespace pelorn {
std::u16string AtomName(ATOM atom) {
  AtomTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  const auto it = t.byAtom.find(atom);
  return it == t.byAtom.end() ? std::u16string() : it->second.name;
}

std::size_t AtomCount() {
  AtomTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  return t.byAtom.size();
}
}  // namespace pelorn
