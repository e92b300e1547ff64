// The default English module's strings registered by DefaultStrings: found however the module
// is reached, also when registered after it was first asked, later registrations winning and
// a number given two texts reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <pelorn/platform/ResourceModule.h>

namespace {

// Numbers far above the library's own, so these tests share nothing with real strings.
constexpr unsigned kEarly = 0x7fff0001;
constexpr unsigned kLate = 0x7fff0002;
constexpr unsigned kTwice = 0x7fff0003;
constexpr unsigned kSameTwice = 0x7fff0004;
constexpr unsigned kHostsOwn = 0x7fff0005;
constexpr unsigned kCopied = 0x7fff0006;

// Registered at load, like the library's own tables.
const pelorn::DefaultStrings kAtLoad{{kEarly, u"Early text"}, {kTwice, u"First wording"},
                                     {kSameTwice, u"Same wording"}};

bool Contains(const std::vector<unsigned>& ids, unsigned id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(DefaultStrings, ARegistrationIsFoundByEveryWayToTheModule) {
  const CResourceModule* held = &AfxGetDefaultResourceModule();  // as a module behind another
  std::u16string text;
  ASSERT_EQ(held->LoadString(kEarly, text), 1);
  EXPECT_EQ(text, u"Early text");
  EXPECT_EQ(AfxLoadString(kEarly), u"Early text");

  // After the module has answered: a registration made now (a static of a function).
  const unsigned long long before = pelorn::ResourceStringsGeneration();
  static const pelorn::DefaultStrings late{{kLate, u"Late text"},
                                           {kTwice, u"Second wording"},
                                           {kSameTwice, u"Same wording"}};
  EXPECT_NE(pelorn::ResourceStringsGeneration(), before);  // caches of names rebuild
  text.clear();
  ASSERT_EQ(held->LoadString(kLate, text), 1);
  EXPECT_EQ(text, u"Late text");
  EXPECT_EQ(AfxLoadString(kLate), u"Late text");
  EXPECT_TRUE(Contains(held->StringIds(), kLate));
  // The later registration wins, as the library's tables do by load order.
  EXPECT_EQ(AfxLoadString(kTwice), u"Second wording");

  const std::vector<unsigned> conflicts = pelorn::ConflictingDefaultStrings();
  EXPECT_TRUE(Contains(conflicts, kTwice));
  EXPECT_FALSE(Contains(conflicts, kSameTwice));
  EXPECT_FALSE(Contains(conflicts, kEarly));
  EXPECT_FALSE(Contains(conflicts, kLate));
}

// A module loaded after the default module was first asked (a host's plugin) registers its
// table; what the host then does with a reference it took before must see that table.
TEST(DefaultStrings, ALateRegistrationCountsForAReferenceTakenBefore) {
  CResourceModule& held = AfxGetDefaultResourceModule();
  static const pelorn::DefaultStrings plugin{{kHostsOwn, u"Plugin wording"},
                                             {kCopied, u"Copied text"}};

  // The host's own entry, added after the plugin's table: it stays in front, as it would
  // have with the table taken in at once.
  held.AddString(kHostsOwn, u"Host wording");
  EXPECT_EQ(AfxLoadString(kHostsOwn), u"Host wording");

  static const pelorn::DefaultStrings later{{kCopied, u"Copied text, later wording"}};
  std::u16string text;
  const CResourceModule copy(held);
  ASSERT_EQ(copy.LoadString(kCopied, text), 1);
  EXPECT_EQ(text, u"Copied text, later wording");
  static const pelorn::DefaultStrings latest{{kCopied, u"Copied text, latest wording"}};
  CResourceModule assigned;
  assigned = held;
  ASSERT_EQ(assigned.LoadString(kCopied, text), 1);
  EXPECT_EQ(text, u"Copied text, latest wording");
}

}  // namespace
