/*
 * Reads and writes the ignore section of an ini file, compiles its patterns with PCRE2 and matches
 * names against them. Entries pass from the ini keys into a vector, and from there into
 * IgnoreRules, which holds one compiled rule per entry plus up to two joined patterns that rule
 * out most work for a name that matches nothing. Each search is charged to an IgnoreMatchBudget,
 * which the caller passes along from name to name and finally asks for its notice.
 * CachedIgnoreRules ties both halves together and shares compiled rules between callers by path.
 */
#include "IgnoreList.h"

// Has to stand before the include: it maps the plain pcre2_ names to the 16-bit functions, so
// UTF-16 text is searched without conversion.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <pelorn/platform/LazySymbol.h>

#include <algorithm>
#include <map>
#include <mutex>

#include <pelorn/platform/FileStamp.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/IniFileUpdate.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

namespace pelorn {
namespace {

// Backtracking bounds of one search: generous for names of at most a few hundred units,
// small enough that a catastrophic pattern gives up within microseconds.
constexpr uint32_t kMatchLimit = 10000;
// JIT code does not look at this bound; it serves the interpreter, which runs when a pattern has
// no JIT code.
constexpr uint32_t kDepthLimit = 500;

const std::u16string kNamePrefix = u"IgnoreName_";

// "IgnoreName_<n>" with n written as the plain decimal the writer uses; -1 otherwise.
long long EntryIndexOfKey(const std::u16string& key) {
  // The prefix is compared without regard to case, so "ignorename_7" yields 7 as well.
  if (key.size() <= kNamePrefix.size() || !EqualsNoCase(std::u16string_view(key).substr(0, kNamePrefix.size()), kNamePrefix))
    return -1;
  const std::u16string_view digits = std::u16string_view(key).substr(kNamePrefix.size());
  // Ten digits cover every int and cannot overflow a long long. "07" is refused, as the values are
  // later read under the key rebuilt from the number, "IgnoreName_7".
  if (digits.size() > 10 || (digits.size() > 1 && digits[0] == u'0')) return -1;
  long long index = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return -1;
    index = index * 10 + (c - u'0');
  }
  return index;
}

// Working memory of the searches, with room for one pair of offsets, since the code asks whether a
// name matches and not where. A matching pattern with capture groups therefore returns 0 instead
// of a positive count.
struct MatchData {
  pcre2_match_data* data = PELORN_PCRE2(pcre2_match_data_create)(1, nullptr);
  pcre2_match_context* context = PELORN_PCRE2(pcre2_match_context_create)(nullptr);
  pcre2_jit_stack* stack = PELORN_PCRE2(pcre2_jit_stack_create)(32 * 1024, 512 * 1024, nullptr);
  MatchData() {
    PELORN_PCRE2(pcre2_set_match_limit)(context, kMatchLimit);
    PELORN_PCRE2(pcre2_set_depth_limit)(context, kDepthLimit);
    // With a null callback PCRE2 takes the last argument as the stack itself. If no stack could be
    // made, JIT code falls back on its small default one.
    if (stack) PELORN_PCRE2(pcre2_jit_stack_assign)(context, nullptr, stack);
  }
  ~MatchData() {
    PELORN_PCRE2(pcre2_jit_stack_free)(stack);
    PELORN_PCRE2(pcre2_match_context_free)(context);
    PELORN_PCRE2(pcre2_match_data_free)(data);
  }
};

// One per thread: the list is matched on the user-interface thread, a tool may use others.
MatchData& ThreadMatchData() {
  // Every search writes into this data, so threads matching with the same rules must not share it.
  thread_local MatchData data;
  return data;
}

}  // namespace

std::u16string IgnoreFilePath() {
  std::u16string path = AfxGetDataFolderPath();
  // "/data" and "/data/" lead to the same path; an empty folder gives the bare file name, without
  // a slash that would point at the root.
  if (!path.empty() && path.back() != u'/') path += u'/';
  return path + u"PelornIgnore.ini";
}

std::vector<IgnoreEntry> ReadIgnoreEntries(const CIniFile& file) {
  const int count = file.GetValue(kIgnoreSection, u"IgnoreCount", 0);
  std::vector<IgnoreEntry> entries;
  if (count <= 0) return entries;
  std::vector<long long> indexes;
  for (const std::u16string& key : file.GetKeyNames(kIgnoreSection)) {
    const long long index = EntryIndexOfKey(key);
    // The loop runs over the keys present and not up to the count: a count of 2000000000 with
    // three name keys costs three steps.
    if (index >= 0 && index < count) indexes.push_back(index);
  }
  std::sort(indexes.begin(), indexes.end());
  // Keys that differ in case give the same index twice. Gaps close up: with a count of 3 and keys
  // 0 and 2, entry 2 lands at position 1 of the result.
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  for (const long long index : indexes) {
    const std::u16string n = csFmt(u"%d", index);
    IgnoreEntry entry;
    entry.text = file.GetValue(kIgnoreSection, kNamePrefix + n, u"");
    entry.regular = file.GetValue(kIgnoreSection, u"IgnoreRegular_" + n, 0) != 0;
    entry.sensitive = file.GetValue(kIgnoreSection, u"IgnoreSensitive_" + n, 0) != 0;
    entries.push_back(std::move(entry));
  }
  return entries;
}

void StoreIgnoreEntries(CIniFile& file, const std::vector<IgnoreEntry>& entries) {
  // The count is what ends the list: storing two entries over five leaves the keys 2 to 4 in
  // place, and the reader skips them because they are not below 2.
  file.SetValue(kIgnoreSection, u"IgnoreCount", static_cast<int>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::u16string n = csFmt(u"%d", i);
    file.SetValue(kIgnoreSection, kNamePrefix + n, entries[i].text);
    file.SetValue(kIgnoreSection, u"IgnoreRegular_" + n, entries[i].regular ? 1 : 0);
    file.SetValue(kIgnoreSection, u"IgnoreSensitive_" + n, entries[i].sensitive ? 1 : 0);
  }
}

std::vector<IgnoreEntry> LoadIgnoreFile(const std::u16string& path) {
  CIniFile file;
  if (!file.Read(path)) return {};
  return ReadIgnoreEntries(file);
}

int SaveIgnoreFile(const std::u16string& path, const std::vector<IgnoreEntry>& entries) {
  // The entries read from the file are dropped for the given ones, so changes made by others since
  // the caller loaded its list are lost. Use UpdateIgnoreFile to change single entries.
  return UpdateIgnoreFile(path, [&](std::vector<IgnoreEntry>& held) {
           held = entries;
           return true;
         })
             ? 1
             : 0;
}

FileUpdateResult UpdateIgnoreFile(const std::u16string& path,
                                  const std::function<bool(std::vector<IgnoreEntry>&)>& change) {
  // The file's other content is kept; a file that cannot be read as text is never replaced.
  return UpdateIniFile(
      path,
      [&](CIniFile& file) {
        std::vector<IgnoreEntry> entries = ReadIgnoreEntries(file);
        // A refusal leaves before the ini object is touched.
        if (!change(entries)) return false;
        StoreIgnoreEntries(file, entries);
        return true;
      },
      OnMissing::Create, OnDamaged::Refuse);
}

// One compiled pattern, used both for a single entry and for a joined alternation. The code stays
// null for an empty or faulty pattern, and a search must not be tried then.
struct IgnoreRules::Rule {
  IgnoreEntry entry;
  pcre2_code* code = nullptr;
  std::u16string error;
  int together = -1;  // the alternation it is part of, or -1
  std::size_t alternatives = 1;  // the rules an alternation joins
  ~Rule() {
    if (code) PELORN_PCRE2(pcre2_code_free)(code);  // no call when the module never loaded
  }
};

namespace {

pcre2_code* CompilePattern(std::u16string_view text, bool sensitive, std::u16string* error) {
  // The second option lets a name with a lone surrogate be searched; without it PCRE2 would report
  // an error for such a name.
  uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
  if (!sensitive) options |= PCRE2_CASELESS;
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = PELORN_PCRE2(pcre2_compile)(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                                 options, &errorCode, &errorOffset, nullptr);
  if (code) {
    PELORN_PCRE2(pcre2_jit_compile)(code, PCRE2_JIT_COMPLETE);  // the interpreter serves without it
  } else if (error) {
    PCRE2_UCHAR message[256];
    // A negative length means that no complete message was delivered, and the fixed text stands
    // in.
    const int length = PELORN_PCRE2(pcre2_get_error_message)(errorCode, message, 256);
    *error = length > 0 ? std::u16string(reinterpret_cast<const char16_t*>(message), static_cast<std::size_t>(length))
                        : u"invalid pattern";
    *error += csFmt(u" at offset %d", static_cast<unsigned long long>(errorOffset));
  }
  return code;
}

// Whether a pattern means the same as one alternative of a larger pattern: nothing that
// counts or names groups (back references, group calls, conditions), sets options, starts
// verbs or quotes to the end.
bool CanJoinAlternation(std::u16string_view text) {
  // The test errs towards refusing: an escaped parenthesis before a question mark is refused too,
  // which costs speed but no matches. Group numbers are the main reason: "(a)\1" placed behind a
  // pattern with a group of its own would refer back to that other group.
  if (text.find(u"(?") != std::u16string_view::npos || text.find(u"(*") != std::u16string_view::npos) return false;
  // Stepping by two skips the escaped character, so in "\\1" the second backslash is not taken for
  // the start of a back reference.
  for (std::size_t at = text.find(u'\\'); at != std::u16string_view::npos; at = text.find(u'\\', at + 2)) {
    if (at + 1 >= text.size()) return false;
    const char16_t next = text[at + 1];
    if ((next >= u'0' && next <= u'9') || next == u'g' || next == u'k' || next == u'Q' || next == u'E') return false;
  }
  return true;
}

}  // namespace

IgnoreRules::IgnoreRules(const std::vector<IgnoreEntry>& entries) {
  std::u16string joined[2];
  int members[2] = {0, 0};
  for (const IgnoreEntry& entry : entries) {
    auto rule = std::make_unique<Rule>();
    rule->entry = entry;
    if (!entry.text.empty()) rule->code = CompilePattern(entry.text, entry.sensitive, &rule->error);
    if (rule->code && CanJoinAlternation(entry.text)) {
      const int group = entry.sensitive ? 1 : 0;
      rule->together = group;
      // "\.o$" and "^tmp" become "(?:\.o$)|(?:^tmp)". The brackets keep an alternative inside one
      // entry from running into its neighbour, and do not count as capture groups.
      joined[group] += (members[group]++ ? u"|(?:" : u"(?:") + entry.text + u")";
    }
    // Faulty and empty entries are kept as well, so that a rule's index equals its entry's index,
    // which FirstMatch, Error and Entry rely on.
    m_rules.push_back(std::move(rule));
  }
  for (int group = 0; group < 2; ++group) {
    // For a single member the joined pattern would only repeat that rule's own search.
    if (members[group] < 2) continue;
    auto together = std::make_unique<Rule>();
    together->code = CompilePattern(joined[group], group == 1, nullptr);
    together->alternatives = static_cast<std::size_t>(members[group]);
    // Patterns that compile singly can still be too large together; the pointer then stays null,
    // and the loop below releases the members.
    if (together->code) m_together[group] = std::move(together);
  }
  // A rule whose alternation could not be made is tried on its own.
  for (auto& rule : m_rules)
    if (rule->together >= 0 && !m_together[rule->together]) rule->together = -1;
}

// Defined here because the header only declares Rule, and unique_ptr needs the full type to delete
// it.
IgnoreRules::~IgnoreRules() = default;

int IgnoreRules::FirstMatch(std::u16string_view name) const {
  IgnoreMatchBudget unlimited(UINT64_MAX);
  return FirstMatch(name, unlimited);
}

int IgnoreRules::FirstMatch(std::u16string_view name, IgnoreMatchBudget& budget) const {
  // Comes before the budget test, so that names are not counted as unfiltered when there is no
  // rule to skip.
  if (m_rules.empty()) return -1;
  if (budget.m_spent) {
    ++budget.m_unfiltered;
    return -1;
  }
  MatchData& match = ThreadMatchData();
  // Runs one search and charges it to the budget. For a name of 20 units a single rule costs 100 +
  // 40 = 140, and an alternation of ten rules 140 + 270 = 410, against 1400 for the ten one by
  // one.
  const auto Search = [&](const Rule& rule) {
    const int result = PELORN_PCRE2(pcre2_match)(rule.code, reinterpret_cast<PCRE2_SPTR>(name.data()),
                                                 name.size(), 0, 0, match.data, match.context);
    const bool limit = result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT ||
                       result == PCRE2_ERROR_JIT_STACKLIMIT;
    const std::uint64_t cost =
        limit ? IgnoreMatchBudget::kLimitCost : IgnoreMatchBudget::SearchCost(name.size(), rule.alternatives);
    // Stops at 0, since the unsigned subtraction would otherwise wrap to a huge remainder.
    budget.m_left = cost < budget.m_left ? budget.m_left - cost : 0;
    // The three limits are folded into one code, so the loop below has a single case to test.
    return limit ? PCRE2_ERROR_MATCHLIMIT : result;
  };
  // A name that no rule of an alternation matches is spared each of them; an alternation
  // that matches, or cannot decide, sends the name through its rules one by one.
  bool possible[2] = {true, true};
  // Anything but a clear "no match" leaves the group possible, so a limit hit here cannot hide a
  // matching rule.
  for (int group = 0; group < 2; ++group)
    if (m_together[group]) possible[group] = Search(*m_together[group]) != PCRE2_ERROR_NOMATCH;
  int found = -1;
  // Even after an alternation has matched, the rules are tried in list order, because it does not
  // tell which entry matched and the lowest index is wanted.
  for (std::size_t i = 0; i < m_rules.size() && found < 0; ++i) {
    const Rule& rule = *m_rules[i];
    if (!rule.code || (rule.together >= 0 && !possible[rule.together])) continue;
    const int result = Search(rule);
    // Zero counts as a match: it is the answer for a pattern with more groups than the match data
    // has room for.
    if (result >= 0) {
      found = static_cast<int>(i);
    } else if (result == PCRE2_ERROR_MATCHLIMIT) {
      // Undecided: the name is listed, and the rule is named once per listing.
      const int index = static_cast<int>(i);
      // A linear search is enough here, as the list holds at most one element per rule.
      auto& hits = budget.m_limitHits;
      if (std::none_of(hits.begin(), hits.end(), [index](const auto& hit) { return hit.first == index; }))
        hits.emplace_back(index, std::u16string(name));
    }
  }
  // The name in hand is decided in full; the names after it are listed without the rules.
  if (budget.m_left == 0) budget.m_spent = true;
  return found;
}

std::u16string IgnoreMatchBudget::Notice(const IgnoreRules& rules) const {
  std::u16string notice;
  if (m_unfiltered > 0)
    notice = csFmt(u"The ignore rules took too much work: %d entries are listed without them.", m_unfiltered);
  // The rules passed in must be those the budget was used with: the stored indexes are looked up
  // in them, and one out of range throws.
  for (const auto& [rule, name] : m_limitHits) {
    if (!notice.empty()) notice += u" ";
    notice += csFmt(u"Ignore rule %d (%s) is too complex to decide on \"%s\", which is listed.", rule,
                    rules.Entry(rule).text, name);
  }
  return notice;
}

const std::u16string& IgnoreRules::Error(int i) const { return m_rules.at(static_cast<std::size_t>(i))->error; }
const IgnoreEntry& IgnoreRules::Entry(int i) const { return m_rules.at(static_cast<std::size_t>(i))->entry; }

// Reading and compiling happen outside the lock, so a slow file does not hold up callers of other
// paths. Two threads may compile the same file at once; each gets a valid result, and the later
// store replaces the earlier.
std::shared_ptr<const IgnoreRules> CachedIgnoreRules(const std::u16string& path) {
  struct Kept {
    FileStamp stamp;
    std::shared_ptr<const IgnoreRules> rules;
  };
  static std::mutex mutex;
  static std::map<std::u16string, Kept> kept;
  static const auto none = std::make_shared<const IgnoreRules>(std::vector<IgnoreEntry>{});

  const std::string file8 = ToUtf8(path);
  FileStamp before;
  // A file that cannot be stamped, such as a missing one, gives the shared empty rule set.
  if (!StampOf(file8, before)) return none;
  {
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = kept.find(path);
    // The caller gets a share in the rules, which stay alive for it even when the map drops or
    // replaces them.
    if (it != kept.end() && SameStamp(it->second.stamp, before)) return it->second.rules;
  }
  std::string bytes;
  CIniFile file;
  const bool read = ReadSettingsFileBytes(file8, bytes) == FileReadResult::Ok && file.Parse(bytes);
  // An unreadable file gives rules that match nothing; they are not kept, so the next call tries
  // again.
  auto rules = std::make_shared<const IgnoreRules>(read ? ReadIgnoreEntries(file) : std::vector<IgnoreEntry>{});
  FileStamp after;
  // Equal stamps before and after show that the file did not visibly change while it was read.
  // Otherwise the result is still returned but not kept, as it could belong to another state of
  // the file.
  if (read && StampOf(file8, after) && SameStamp(before, after) && Settled(after)) {
    std::lock_guard<std::mutex> lock(mutex);
    // Keeps the map to eight paths by emptying it whole. A changed file stored while eight are
    // held empties it too, which costs the other paths one compilation each.
    if (kept.size() >= 8) kept.clear();
    kept[path] = {after, rules};
  }
  return rules;
}

}  // namespace pelorn
