// The values of the older generation's registry key, made from the option list in the order
// LoadV5Registry carries them.
#include <pelorn/settings/LegacyValues.h>

#include <algorithm>
#include <array>

#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>

namespace pelorn {
namespace {

struct Ranked {
  int rank = 0;  // 0: the older generation had no such value
  LegacyValue value{u"", u"", 0};
};

// The option list spells its load groups with these short names, so they must exist under exactly
// these names where it is included. The save group is dropped by the macros and needs none.
constexpr unsigned Gen = kOptionGroupGeneral;
constexpr unsigned Fur = kOptionGroupFurther;
constexpr unsigned Lock = kOptionGroupScreenLock;
constexpr unsigned Log = kOptionGroupConnectionLog;

struct Legacy {
  int rank = 0;
  const char16_t* name = nullptr;  // null: the key's own name
  LegacyRule rule = LegacyRule::NoRule;
};
// Ranks must be above 0, since 0 marks an option without a legacy value.
constexpr Legacy V5(int rank) { return {rank}; }
constexpr Legacy V5From(int rank, const char16_t* name, LegacyRule rule) { return {rank, name, rule}; }
constexpr Legacy NoV5{};
constexpr LegacyRule LayoutToStartTabType = LegacyRule::LayoutToStartTabType;

// What the migration does beyond carrying the value follows the key's Load rule.
constexpr LegacyRule RuleFor(OptionRule rule) {
  switch (rule) {
    case OptionRule::AlwaysOne: return LegacyRule::AlwaysOne;
    case OptionRule::FilePathMacro: return LegacyRule::FilePathMacro;
    case OptionRule::LogFolder:
    case OptionRule::ScriptFolder: return LegacyRule::DefaultFolder;
    default: return LegacyRule::NoRule;
  }
}

constexpr Ranked Carried(const char16_t* key, unsigned group, OptionRule rule, Legacy legacy) {
  if (!legacy.rank) return {};
  // A rule given in the list wins over the one derived from the Load rule. StartTabType gets the
  // name SaveLayoutOnExit, its own key as target and rank 420; CopyOnSelect uses its key for both,
  // with rank 70.
  const LegacyRule own = legacy.rule != LegacyRule::NoRule ? legacy.rule : RuleFor(rule);
  return {legacy.rank, {legacy.name ? legacy.name : key, key, group, own}};
}

#define PELORN_RECORD_MEMBER(type, member)
#define PELORN_OPTION_SPECIAL(type, member, kind, saveRank, page)
// The empty u"" literal joins the stringized key and makes the whole a char16_t text.
#define PELORN_OPTION_INT(key, def, load, save, values, rule, reset, saveRank, legacy, page) \
  Carried(u"" #key, load, OptionRule::rule, legacy),
#define PELORN_OPTION_TEXT(key, def, load, save, rule, saveRank, legacy, page) \
  Carried(u"" #key, load, OptionRule::rule, legacy),
constexpr Ranked kDeclared[] = {
#include <pelorn/settings/OptionList.h>
};
#undef PELORN_RECORD_MEMBER
#undef PELORN_OPTION_SPECIAL
#undef PELORN_OPTION_INT
#undef PELORN_OPTION_TEXT

// Needed as a constant, because it sizes the arrays below so that the filtered rows fill them
// exactly.
constexpr size_t CarriedCount() {
  return static_cast<size_t>(std::count_if(std::begin(kDeclared), std::end(kDeclared), [](const Ranked& r) { return r.rank != 0; }));
}

// Rank 0 is exempt, as many options share it. Equal ranks must not occur otherwise, because
// std::sort gives no fixed order to equal elements.
constexpr bool RanksAreDistinct() {
  for (size_t i = 0; i < std::size(kDeclared); ++i)
    for (size_t j = i + 1; j < std::size(kDeclared); ++j)
      if (kDeclared[i].rank && kDeclared[i].rank == kDeclared[j].rank) return false;
  return true;
}
static_assert(RanksAreDistinct(), "two options of the option list have the same migration rank");

constexpr std::array<LegacyValue, CarriedCount()> InMigrationOrder() {
  std::array<Ranked, CarriedCount()> ranked{};
  std::copy_if(std::begin(kDeclared), std::end(kDeclared), ranked.begin(), [](const Ranked& r) { return r.rank != 0; });
  // Rank decides, not the place in the list: StartTabType (420) is declared before SshAuthUiType
  // (20) but is carried long after it.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
  std::array<LegacyValue, CarriedCount()> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = ranked[i].value;
  return values;
}

// Built at compile time with static storage, so the span handed out by LegacyValueTable stays
// valid for the whole run.
constexpr auto kLegacy = InMigrationOrder();

}  // namespace

std::span<const LegacyValue> LegacyValueTable() { return kLegacy; }

}  // namespace pelorn
