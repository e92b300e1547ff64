// The rows of the global options, made from the option list and put in the order in which
// Save stores them.
#include <pelorn/settings/OptionTable.h>

#include <algorithm>
#include <array>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

using G = CGlobalOption;

// The words of the option list.
constexpr unsigned Gen = kOptionGroupGeneral;
constexpr unsigned Fur = kOptionGroupFurther;
constexpr unsigned Lock = kOptionGroupScreenLock;
constexpr unsigned Log = kOptionGroupConnectionLog;
constexpr unsigned Never = 0;
constexpr bool Reset = true;
constexpr bool NoReset = false;

struct Values {
  int lowest;
  int highest;
};
constexpr Values Flag{0, 1};
constexpr Values AnyInt{INT_MIN, INT_MAX};
constexpr Values Range(int lowest, int highest) { return {lowest, highest}; }

struct Ranked {
  int saveRank;
  OptionKey row;
};

constexpr OptionKey Int(const char16_t* key, int G::*member, int def, unsigned load, unsigned save,
                        Values values, OptionRule rule, bool reset, OptionPage page) {
  return {.key = key, .type = OptionType::Int, .intMember = member, .intDefault = def, .resettable = reset,
          .loadGroup = load, .saveGroup = save, .page = page, .rule = rule, .minValue = values.lowest,
          .maxValue = values.highest};
}

constexpr OptionKey Text(const char16_t* key, std::u16string G::*member, const char16_t* def,
                         unsigned load, unsigned save, OptionRule rule, OptionPage page) {
  return {.key = key, .type = OptionType::Text, .textMember = member, .textDefault = def, .loadGroup = load,
          .saveGroup = save, .page = page, .rule = rule};
}

// The auto-start list and the update-check pair: read and stored under group 0x01.
constexpr OptionKey Special(OptionType type, OptionPage page) {
  return {.key = type == OptionType::AutoStartList ? kAutoStartSection : u"", .type = type, .loadGroup = Gen,
          .saveGroup = Gen, .page = page};
}

#define ShownOn(page, ...) OptionPage::page
#define KeptBy(page, member, control) OptionPage::page
#define OnPage(page) OptionPage::page
#define NotShown OptionPage::NoPage
#define PELORN_RECORD_MEMBER(type, member)
#define PELORN_OPTION_SPECIAL(type, member, kind, saveRank, page) \
  {saveRank, Special(OptionType::kind, OptionPage::page)},
#define PELORN_OPTION_INT(key, def, load, save, values, rule, reset, saveRank, legacy, page) \
  {saveRank, Int(u"" #key, &G::key, def, load, save, values, OptionRule::rule, reset, page)},
#define PELORN_OPTION_TEXT(key, def, load, save, rule, saveRank, legacy, page) \
  {saveRank, Text(u"" #key, &G::key, def, load, save, OptionRule::rule, page)},
constexpr Ranked kDeclared[] = {
#include <pelorn/settings/OptionList.h>
};
#undef ShownOn
#undef KeptBy
#undef OnPage
#undef NotShown
#undef PELORN_RECORD_MEMBER
#undef PELORN_OPTION_SPECIAL
#undef PELORN_OPTION_INT
#undef PELORN_OPTION_TEXT

constexpr bool SaveRanksAreDistinct() {
  for (size_t i = 0; i < std::size(kDeclared); ++i)
    for (size_t j = i + 1; j < std::size(kDeclared); ++j)
      if (kDeclared[i].saveRank == kDeclared[j].saveRank) return false;
  return true;
}
static_assert(SaveRanksAreDistinct(), "two options of the option list have the same save rank");

constexpr std::array<OptionKey, std::size(kDeclared)> InSaveOrder() {
  std::array<Ranked, std::size(kDeclared)> ranked{};
  std::copy(std::begin(kDeclared), std::end(kDeclared), ranked.begin());
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.saveRank < b.saveRank; });
  std::array<OptionKey, std::size(kDeclared)> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = ranked[i].row;
  return rows;
}

constexpr std::array<OptionKey, std::size(kDeclared)> kTable = InSaveOrder();

}  // namespace

// Load, Save and FindOption all work on this one static array, so the view and pointers to its
// rows stay valid for the whole run.
std::span<const OptionKey> OptionTable() { return kTable; }

// A linear search with an exact, case-sensitive match: TabMaxWidth is found, tabmaxwidth is not.
// The result points into the static table and must not be freed.
const OptionKey* FindOption(std::u16string_view key) {
  for (const OptionKey& row : kTable) {
    // Rows that fail IsKey are not returned whatever their key text is. This matters to
    // LoadV5Registry, which takes a row that is not Int for a text row and follows its textMember.
    if (row.IsKey() && key == row.key) return &row;
  }
  // Callers must test for null; LoadV5Registry drops a legacy value whose target is not found.
  return nullptr;
}

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// here when a type is added.
const char16_t* OptionTypeName(OptionType type) {
  switch (type) {
    case OptionType::Int: return u"int";
    case OptionType::Text: return u"string";
    case OptionType::AutoStartList: return u"list";
    case OptionType::UpdateCheck: return u"update check";
  }
  // Reached only by a value that matches no case, such as a number cast to the enum; the caller
  // gets an empty text, not null.
  return u"";
}

const char16_t* OptionPageName(OptionPage page) {
  switch (page) {
    case OptionPage::NoPage: return u"none";
    case OptionPage::General: return u"General";
    case OptionPage::KeyboardMouse: return u"Keyboard and mouse";
    case OptionPage::Log: return u"Log";
    case OptionPage::View: return u"View";
    case OptionPage::Security: return u"Security";
    case OptionPage::Update: return u"Update";
    case OptionPage::Advanced: return u"Advanced";
  }
  return u"";
}

std::u16string OptionGroupName(unsigned group) {
  if (group == 0) return u"never";
  std::u16string name;
  for (unsigned bit : {Gen, Fur, Lock, Log}) {
    if (!(group & bit)) continue;
    if (!name.empty()) name += u"|";
    name += csFmt(u"0x%02x", bit);
  }
  return name;
}

}  // namespace pelorn
