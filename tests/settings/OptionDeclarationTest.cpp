// The declaration of every option key, against the documentation's option table: each key
// is declared once, with its type, groups, default, page, reset default, values and Load rule.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>

#include "OptionFixture.h"

namespace {
using namespace pelorn::test;
using pelorn::OptionKey;
using pelorn::OptionType;
using pelorn::ToUtf8;

unsigned Group(const std::string& g) { return g == "never" ? 0u : unsigned(std::stoul(g, nullptr, 16)); }

// "0..5" as {0, 5}; "-" as no limit.
std::pair<int, int> Values(const std::string& text) {
  if (text == "-") return {INT_MIN, INT_MAX};
  const size_t dots = text.find("..");
  return {std::stoi(text.substr(0, dots)), std::stoi(text.substr(dots + 2))};
}

// The declared rows of section "PelornOptions", each key with how often it is declared.
std::map<std::string, std::vector<const OptionKey*>> DeclaredKeys() {
  std::map<std::string, std::vector<const OptionKey*>> rows;
  for (const OptionKey& row : pelorn::OptionTable())
    if (row.IsKey()) rows[ToUtf8(row.key)].push_back(&row);
  return rows;
}

TEST(OptionDeclaration, EveryDocumentedKeyIsDeclaredOnceWithItsTypeGroupsPageAndValues) {
  const auto declared = DeclaredKeys();
  std::map<std::string, std::vector<std::string>> documented;  // key: type, load, save
  for (const auto& f : DataRows("option-keys.tsv", 6))
    if (f[1] == "int" || f[1] == "text") documented[f[0]] = f;
  const auto values = DataRows("option-values.tsv", 5);
  ASSERT_EQ(values.size(), documented.size());
  for (const auto& f : values) {
    SCOPED_TRACE(f[0]);
    ASSERT_TRUE(documented.count(f[0])) << "not in option-keys.tsv";
    const auto it = declared.find(f[0]);
    ASSERT_NE(it, declared.end()) << "not declared";
    ASSERT_EQ(it->second.size(), 1u) << "declared more than once";
    const OptionKey& row = *it->second[0];
    const std::vector<std::string>& keyRow = documented[f[0]];
    EXPECT_EQ(row.type == OptionType::Int ? "int" : "text", keyRow[1]);
    EXPECT_EQ(row.loadGroup, Group(keyRow[2]));
    EXPECT_EQ(row.saveGroup, Group(keyRow[3]));
    EXPECT_EQ(ToUtf8(pelorn::OptionPageName(row.page)), f[1]);
    EXPECT_EQ(CGlobalOption::GetDefaultValue(row.key), f[2] == "-" ? 0 : std::stoi(f[2]));
    EXPECT_EQ(row.resettable, f[2] != "-");
    const auto [lowest, highest] = Values(f[3]);
    EXPECT_EQ(row.minValue, lowest);
    EXPECT_EQ(row.maxValue, highest);
    EXPECT_EQ(row.rule == pelorn::OptionRule::FallbackOutsideRange, f[4] == "fallback");
  }
  EXPECT_EQ(declared.size(), documented.size()) << "a key is declared that the documentation does not have";
}

// The Load default each declaration states, where the documentation gives it as a plain value
// (the folder defaults and the rules of their own are shown by Load itself, in LoadSaveTest).
TEST(OptionDeclaration, DeclaredDefaultsAreTheDocumentedOnes) {
  const auto declared = DeclaredKeys();
  int compared = 0;
  for (const auto& f : DataRows("load-defaults.tsv", 2)) {
    const auto it = declared.find(f[0]);
    if (it == declared.end()) continue;
    SCOPED_TRACE(f[0]);
    const OptionKey& row = *it->second[0];
    if (row.rule == pelorn::OptionRule::AlwaysOne || row.rule == pelorn::OptionRule::DefaultIsAutoSaveSession ||
        row.rule == pelorn::OptionRule::LogFolder || row.rule == pelorn::OptionRule::ScriptFolder)
      continue;
    if (row.type == OptionType::Int) {
      EXPECT_EQ(std::to_string(row.intDefault), f[1]);
    } else {
      EXPECT_EQ("\"" + ToUtf8(row.textDefault) + "\"", f[1]);
    }
    ++compared;
  }
  EXPECT_GT(compared, 90);
}

}  // namespace
