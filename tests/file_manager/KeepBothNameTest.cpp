// The names a kept copy gets beside an entry of the same name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "KeepBothName.h"

namespace {

TEST(KeepBothName, TheFirstFreeNumberGoesBeforeTheLastExtension) {
  struct Case {
    std::string name;
    std::set<std::string> taken;
    std::string expected;
  };
  const Case cases[] = {
      {"notes.txt", {}, "notes (1).txt"},
      {"notes.txt", {"notes (1).txt", "notes (2).txt"}, "notes (3).txt"},
      {"notes.txt", {"notes (2).txt"}, "notes (1).txt"},
      {"archive.tar.gz", {}, "archive.tar (1).gz"},
      {"README", {}, "README (1)"},
      {".profile", {}, ".profile (1)"},       // its only dot starts it: no extension
      {".config.bak", {}, ".config (1).bak"},
      {"dots...", {}, "dots.. (1)."},
      // A name that is such a copy already gets the next number, never a second one: kept
      // again and again it does not grow.
      {"notes (1).txt", {}, "notes (2).txt"},
      {"notes (2).txt", {"notes (3).txt"}, "notes (1).txt"},
      {"notes (12)", {"notes (1)"}, "notes (2)"},
      {"notes (x).txt", {}, "notes (x) (1).txt"},  // no number: part of the name
      {"notes ().txt", {}, "notes () (1).txt"},
      {"(1).txt", {}, "(1) (1).txt"},  // nothing before it: the whole stem is the name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pelorn::host::KeepBothName(c.name, [&](const std::string& n) { return c.taken.count(n) > 0; }), c.expected);
  }
}

}  // namespace
