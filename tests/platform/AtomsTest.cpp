// The atom table: names by number with a count of users, the length limit, exact names.
#include <gtest/gtest.h>

#include <string>

#include <pelorn/platform/Atoms.h>

namespace {

TEST(Atoms, ANameIsKeptUntilItsLastUserDeletesIt) {
  const ATOM atom = GlobalAddAtomW(u"report.txt");
  // Atoms for string names start at 0xC000; lower numbers are integer atoms.
  ASSERT_GE(atom, 0xC000);
  EXPECT_EQ(GlobalAddAtomW(u"report.txt"), atom);  // a second user
  EXPECT_EQ(GlobalFindAtomW(u"report.txt"), atom);
  // Deleting returns 0 on success. Two adds gave the name two users, so it survives this call and
  // goes with the next.
  EXPECT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(pelorn::AtomName(atom), u"report.txt");
  EXPECT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(pelorn::AtomName(atom), u"");
  EXPECT_EQ(GlobalFindAtomW(u"report.txt"), 0);
  // Failure is reported by handing the atom itself back.
  EXPECT_EQ(GlobalDeleteAtom(atom), atom);  // unknown now
}

TEST(Atoms, NamesDifferingInCaseAreTwoAtoms) {
  const ATOM lower = GlobalAddAtomW(u"readme");
  const ATOM upper = GlobalAddAtomW(u"README");
  EXPECT_NE(lower, upper);
  EXPECT_EQ(pelorn::AtomName(upper), u"README");
}

TEST(Atoms, ANameBeyond255CharactersGetsNoAtom) {
  const std::u16string longest(255, u'n');
  const ATOM atom = GlobalAddAtomW(longest.c_str());
  ASSERT_NE(atom, 0);
  EXPECT_EQ(pelorn::AtomName(atom), longest);
  // One character more makes 256, and the name is refused rather than cut to fit.
  EXPECT_EQ(GlobalAddAtomW((longest + u"n").c_str()), 0);
  EXPECT_EQ(GlobalAddAtomW(u""), 0);
  EXPECT_EQ(GlobalAddAtomW(nullptr), 0);
}

TEST(Atoms, ReadingANameIntoASmallBufferCutsAndTerminatesIt) {
  const ATOM atom = GlobalAddAtomW(u"archive.tar");
  char16_t buffer[8] = {};
  // Eight places hold seven characters and the terminator, and the result counts only the
  // characters.
  EXPECT_EQ(GlobalGetAtomNameW(atom, buffer, 8), 7u);
  EXPECT_EQ(std::u16string(buffer), u"archive");
  EXPECT_EQ(GlobalGetAtomNameW(0x1234, buffer, 8), 0u);
  // The buffer still held the earlier name, so this shows that a failed read empties it.
  EXPECT_EQ(buffer[0], u'\0');
}

}  // namespace
