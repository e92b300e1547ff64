#pragma once
// The ignore list: rules that keep remote names out of the file list, stored in
// "PelornIgnore.ini" in the data folder, and their compiled form. Every rule is a Perl-style
// pattern searched anywhere in a name (PCRE2 on UTF-16, JIT-compiled), with a bounded amount
// of backtracking so that no pattern can stall a listing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/UpdateFile.h>

class CIniFile;

namespace pelorn {

struct IgnoreEntry {
  std::u16string text;
  bool regular = false;    // stored and shown; every rule is matched as a pattern
  bool sensitive = false;  // case-sensitive matching
  bool operator==(const IgnoreEntry&) const = default;
};

inline constexpr char16_t kIgnoreSection[] = u"FileManagerIgnoreList";

// The ignore file of the data folder.
PELORN_API std::u16string IgnoreFilePath();
// The entries of the ignore section, in index order: only the entries below "IgnoreCount"
// whose "IgnoreName_<n>" key is present (a damaged count costs nothing).
PELORN_API std::vector<IgnoreEntry> ReadIgnoreEntries(const CIniFile& file);
// Sets "IgnoreCount" and the three keys of every entry (keys of a longer former list stay).
PELORN_API void StoreIgnoreEntries(CIniFile& file, const std::vector<IgnoreEntry>& entries);
// The entries of the ignore file (empty when it is missing or unreadable).
PELORN_API std::vector<IgnoreEntry> LoadIgnoreFile(const std::u16string& path);
// Writes the entries into the ignore file under its lock, keeping its other content; 1 on
// success, 0 when the file could not be written or exists but is not readable text (it is
// then left as it is).
PELORN_API int SaveIgnoreFile(const std::u16string& path, const std::vector<IgnoreEntry>& entries);
// Changes the entries as the file holds them now, under its lock: `change` gets them (empty
// for a missing file) and returns whether to store its result, keeping the file's other
// content. A file that is not readable text is never replaced. What the update did, with the
// reason when it failed.
PELORN_API FileUpdateResult UpdateIgnoreFile(const std::u16string& path,
                                             const std::function<bool(std::vector<IgnoreEntry>&)>& change);

class IgnoreRules;

// What matching one listing may spend and what it met: one budget of search work for all its
// names together (many or catastrophic rules must not hold the user-interface thread), and the
// rules whose search hit the match limit, each reported once. The work is counted, not timed,
// so that a folder is filtered alike on a fast and a slow or busy machine. A unit is about a
// nanosecond of searching on a desktop machine: a search costs a fixed part, the name's
// length and each further alternative of a joined pattern; a search stopped at the match
// limit costs what reaching the limit does.
class PELORN_API IgnoreMatchBudget {
 public:
  static constexpr std::uint64_t SearchCost(std::size_t length, std::size_t alternatives = 1) {
    return 100 + 2 * std::uint64_t{length} + 30 * (std::uint64_t{alternatives} - 1);
  }
  static constexpr std::uint64_t kLimitCost = 40000;
  // About a second of searching: a listing of a million names under twenty rules, or of
  // 100,000 names under two hundred, spends less than it.
  static constexpr std::uint64_t kDefault = 1000000000;
  explicit IgnoreMatchBudget(std::uint64_t total = kDefault) : m_left(total) {}
  // Whether the budget is spent: the names after it are listed without the rules.
  bool Spent() const { return m_spent; }
  // How many names were listed without the rules.
  int Unfiltered() const { return m_unfiltered; }
  // The rules whose search hit the match limit (in the order first met), and a name of each.
  const std::vector<std::pair<int, std::u16string>>& LimitHits() const { return m_limitHits; }
  // What the listing should tell the user, in one sentence; empty when nothing happened.
  std::u16string Notice(const IgnoreRules& rules) const;

 private:
  friend class IgnoreRules;
  std::uint64_t m_left;
  bool m_spent = false;
  int m_unfiltered = 0;
  std::vector<std::pair<int, std::u16string>> m_limitHits;
};

// The compiled rules of a list.
class PELORN_API IgnoreRules {
 public:
  explicit IgnoreRules(const std::vector<IgnoreEntry>& entries);
  ~IgnoreRules();
  IgnoreRules(const IgnoreRules&) = delete;
  IgnoreRules& operator=(const IgnoreRules&) = delete;

  // The index of the first entry that matches somewhere in `name`, or -1. An entry whose
  // pattern is empty or does not compile matches nothing; a search that hits the backtracking
  // limit counts as no match. Ill-formed UTF-16 (a lone surrogate) in a name is matched safely.
  int FirstMatch(std::u16string_view name) const;
  // The same within a listing's budget: -1 without trying once it is spent; a search that
  // hits the match limit is recorded in it (the name is then listed).
  int FirstMatch(std::u16string_view name, IgnoreMatchBudget& budget) const;
  bool Matches(std::u16string_view name) const { return FirstMatch(name) >= 0; }
  int Count() const { return static_cast<int>(m_rules.size()); }
  // The compile error of entry i ("" when it compiled, or for an empty pattern).
  const std::u16string& Error(int i) const;
  const IgnoreEntry& Entry(int i) const;

 private:
  struct Rule;
  std::vector<std::unique_ptr<Rule>> m_rules;
  // The rules that can be, one alternation per case rule (ignoring case, then not): a name
  // that none of it matches is tried against none of them.
  std::unique_ptr<Rule> m_together[2];
};

// The compiled rules of the ignore file at `path`, reused while the file is provably
// unchanged; a changed file is read and compiled again.
PELORN_API std::shared_ptr<const IgnoreRules> CachedIgnoreRules(const std::u16string& path);

}  // namespace pelorn
