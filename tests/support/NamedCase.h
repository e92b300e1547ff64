#pragma once
// Parameterised cases that carry a `name`: the test's name ends in it and GoogleTest prints
// the case as it (so ctest lists it so), never as the case's raw bytes, which change with
// every build and every run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pelorn::test {
// The name generator of INSTANTIATE_TEST_SUITE_P for such cases.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};
}  // namespace pelorn::test

// How GoogleTest prints `Case`: declared in the case's own namespace, where it looks.
#define PELORN_PRINT_CASE_BY_NAME(Case) \
  [[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
