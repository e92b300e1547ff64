#pragma once
// Checks chosen values of a key's value list: at each position, the name and the text.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <pelorn/platform/RegistryText.h>

namespace pelorn::test {

struct TextValueAt {
  size_t at;
  std::u16string name, text;
};

inline void ExpectTextValuesAt(const std::vector<RegistryTextValue>& values,
                               std::initializer_list<TextValueAt> expected) {
  for (const TextValueAt& e : expected) {
    ASSERT_LT(e.at, values.size());
    EXPECT_EQ(values[e.at].name, e.name) << e.at;
    EXPECT_EQ(RegistryStringFromData(values[e.at].data), e.text) << e.at;
  }
}

}  // namespace pelorn::test
