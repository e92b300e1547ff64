#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/SecretKeySetting.h>
#include <pelorn/platform/SshUtil.h>
#include <pelorn/platform/Text.h>
#include <pelorn/shared_ui/PelornIniFile.h>

#include "support/ScopedEnvironment.h"
#include "support/TestEnvironment.h"

using pelorn::FromUtf8;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

std::u16string WriteIni(const std::string& name, const std::string& content) {
  return FromUtf8(WriteTextFile(TestRoot() + "/" + name, content));
}

// Writes the key to the first folder in XDG_CONFIG_DIRS, which must be set. With no colon in the
// list, find gives npos and substr keeps the whole text.
void SetInstallationKey(const std::string& keyText) {
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  ASSERT_NE(dirs, nullptr);
  std::string first = dirs;
  first = first.substr(0, first.find(':'));
  WriteTextFile(first + "/Quintaro/pelorn-crypto.conf", "[Crypto]\nKeyText=" + keyText + "\n");
}

// Space is refused along with control and non-ASCII characters. Empty text fails too, so a
// password that was not stored at all cannot pass as printable.
bool IsPrintable(const std::u16string& text) {
  for (char16_t c : text)
    if (c < 0x21 || c > 0x7E) return false;
  return !text.empty();
}

}  // namespace

TEST(PelornIniFile, RangeCheckedIntegers) {
  CPelornIniFile ini(WriteIni("a.ini", "[S]\ntwelve=12\nnine=9\n").c_str());
  // 12 lies outside 1 to 9, so the default 3 comes back; the next check shows that the upper bound
  // itself is allowed.
  EXPECT_EQ(ini.GetValue(u"S", u"twelve", 3, 1, 9), 3);
  EXPECT_EQ(ini.GetValue(u"S", u"nine", 3, 1, 9), 9);
  // No number lies between 5 and 0, yet the stored 12 is returned: an upper bound below the lower
  // one does not limit the value.
  EXPECT_EQ(ini.GetValue(u"S", u"twelve", 3, 5, 0), 12);
  EXPECT_EQ(ini.GetValue(u"S", u"missing", 3, 1, 9), 3);
  EXPECT_EQ(ini.GetValue(u"S", u"nine", u"x"), u"9");
}

TEST(PelornIniFile, RemembersThePathOnlyWhenTheReadSucceeded) {
  const std::u16string good = WriteIni("good.ini", "[S]\nk=v\n");
  EXPECT_EQ(CPelornIniFile(good.c_str()).GetFilePath(), good);
  EXPECT_EQ(CPelornIniFile(u"/nonexistent/x.ini").GetFilePath(), u"");
  const std::u16string locked = WriteIni("locked.ini", "[S]\nk=v\n");
  ::chmod(pelorn::ToUtf8(locked).c_str(), 0);
  // Root can read the file whatever its mode, so this part means something only for other users.
  if (::geteuid() != 0) {
    CPelornIniFile unreadable(locked.c_str());
    EXPECT_EQ(unreadable.GetFilePath(), u"");
    EXPECT_TRUE(unreadable.IsEmpty());
  }
  EXPECT_EQ(CPelornIniFile().GetFilePath(), u"");
}

TEST(PelornIniFile, PasswordsRoundTripUnderEitherSchemeAndAreStoredPrintable) {
  SetInstallationKey("ThirteenChars");
  // The empty entry leaves out the [SessionInfo] section altogether; the others lie on both sides
  // of 5.0 and on it.
  for (const char* version : {"", "5.0", "4.9", "5.1", "6.2"}) {
    std::string text = "[S]\n";
    if (*version) text += std::string("[SessionInfo]\nVersion=") + version + "\n";
    CPelornIniFile ini(WriteIni("p.ini", text).c_str());
    // The accented letter and the key symbol, which takes two UTF-16 units, show that text beyond
    // ASCII survives the round trip.
    ini.SetPassword(u"S", u"Password", u"s\u00e9cret \U0001F511");
    const std::u16string stored = ini.GetValue(u"S", u"Password", u"");
    EXPECT_TRUE(IsPrintable(stored)) << version;
    EXPECT_EQ(stored.find(u"cret"), std::u16string::npos);
    EXPECT_EQ(ini.GetPassword(u"S", u"Password"), u"s\u00e9cret \U0001F511") << version;
  }
}

TEST(PelornIniFile, VersionAboveFiveUsesTheSessionScheme) {
  SetInstallationKey("ThirteenChars");
  CPelornIniFile ini(WriteIni("v.ini", "[SessionInfo]\nVersion=5.1\n").c_str());
  ini.SetPassword(u"S", u"Password", u"pw");
  std::u16string value = ini.GetValue(u"S", u"Password", u"");
  // Decrypting works in place, so `value` holds the clear text afterwards.
  EXPECT_EQ(CSshUtil::DecryptSessionPassword(value, u"5.1"), 1);
  EXPECT_EQ(value, u"pw");

  CPelornIniFile old(WriteIni("o.ini", "[SessionInfo]\nVersion=5.0\n").c_str());
  old.SetPassword(u"S", u"Password", u"pw");
  value = old.GetValue(u"S", u"Password", u"");
  // 5.0 is not above five, so this text opens with the installation key passed directly and with
  // no version.
  EXPECT_EQ(CSshUtil::DecryptString("ThirteenChars", value, 0, 0), 1);
  EXPECT_EQ(value, u"pw");
}

TEST(PelornIniFile, DamagedForeignOrOtherVersionTextReadsEmpty) {
  SetInstallationKey("ThirteenChars");
  CPelornIniFile ini(WriteIni("d.ini", "[SessionInfo]\nVersion=6.0\n").c_str());
  ini.SetPassword(u"S", u"P", u"pw");
  std::u16string good = ini.GetValue(u"S", u"P", u"");
  std::u16string flipped = good;
  // The character always changes, to A or B, while the length stays the same.
  flipped[10] = flipped[10] == u'A' ? u'B' : u'A';
  for (const std::u16string& bad : {flipped, good.substr(0, good.size() - 4), std::u16string(u"pw"),
                                    std::u16string(u"!!notbase64!!"), std::u16string()}) {
    ini.SetValue(u"S", u"P", bad);
    EXPECT_EQ(ini.GetPassword(u"S", u"P"), u"");
  }
  std::u16string other = good;
  // The version takes part in the decryption: text made under 6.0 does not open as 6.1, and the
  // failed call leaves it as it was.
  EXPECT_EQ(CSshUtil::DecryptSessionPassword(other, u"6.1"), 0);
  EXPECT_EQ(other, good);
  // The key is looked up again for the next password, so text stored under the earlier key no
  // longer opens.
  SetInstallationKey("AnotherKeyTxt");
  ini.SetValue(u"S", u"P", good);
  EXPECT_EQ(ini.GetPassword(u"S", u"P"), u"");
}

TEST(SshUtil, UnknownSchemeNumbersAndEmptyKeyFail) {
  std::u16string value = u"x";
  EXPECT_EQ(CSshUtil::EncryptString("k", value, 1, 0), 0);
  EXPECT_EQ(CSshUtil::EncryptString("", value, 0, 0), 0);
  EXPECT_EQ(value, u"x");
}

TEST(SecretKeySetting, WithoutAnInstallationKeyAPerUserKeyIsMadeOnceAndLogged) {
  std::vector<std::u16string> lines;
  pelorn::SetAppLogSink([&](int, const std::u16string& text) { lines.push_back(text); });
  std::string first, second;
  ASSERT_EQ(pelorn::GetProtectionKeyText(first), 1);
  ASSERT_EQ(pelorn::GetProtectionKeyText(second), 1);
  // The second call returns the key the first one made, and the single log line confirms that only
  // one was made.
  EXPECT_EQ(first, second);
  EXPECT_GE(first.size(), 40u);
  EXPECT_EQ(lines.size(), 1u);
  struct stat st {};
  ASSERT_EQ(::stat(pelorn::UserKeyFilePath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The sink refers to the local `lines`, so it is removed before that vector goes.
  pelorn::SetAppLogSink({});

  CPelornIniFile ini;
  ini.SetPassword(u"S", u"P", u"pw");
  EXPECT_EQ(ini.GetPassword(u"S", u"P"), u"pw");
}

TEST(SecretKeySetting, ADamagedPerUserKeyIsNeitherReplacedNorUsed) {
  WriteTextFile(pelorn::UserKeyFilePath(), std::string("bad key\x01\n"));
  std::string key;
  EXPECT_EQ(pelorn::GetProtectionKeyText(key), 0);
  CPelornIniFile ini;
  ini.SetPassword(u"S", u"P", u"pw");
  // The default "unset" tells a missing value from an empty one: without a usable key, SetPassword
  // still writes the entry, but empty.
  EXPECT_EQ(ini.GetValue(u"S", u"P", u"unset"), u"");  // never the clear password
  EXPECT_EQ(pelorn::test::ReadTextFile(pelorn::UserKeyFilePath()), "bad key\x01\n");
}

TEST(SecretKeySetting, APerUserKeyIsMadeEvenWhenTheConfigurationFolderIsMissing) {
  // Nothing here creates this folder, so making the key has to create the path down to it.
  const std::string home = TestRoot() + "/fresh/home";
  ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  std::string key;
  ASSERT_EQ(pelorn::GetProtectionKeyText(key), 1);
  EXPECT_EQ(pelorn::UserKeyFilePath(), home + "/.config/Quintaro/pelorn-user.key");
  struct stat st {};
  ASSERT_EQ(::stat((home + "/.config").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  CPelornIniFile ini;
  ini.SetPassword(u"S", u"P", u"pw");
  EXPECT_EQ(ini.GetPassword(u"S", u"P"), u"pw");
}

TEST(SecretKeySetting, ARelativeConfigFolderMovesNeitherTheKeyNorTheSavedPasswords) {
  // A relative XDG_CONFIG_HOME is no folder at all: the key stays below $HOME, so a password
  // saved in one working folder reads back in another.
  const std::string keyFile = TestRoot() + "/home/.config/Quintaro/pelorn-user.key";
  pelorn::test::ScopedVariable config("XDG_CONFIG_HOME", "relative/config");
  const std::u16string session = FromUtf8(TestRoot() + "/sessions/host.pln");
  {
    pelorn::test::ScopedWorkingFolder work(TestRoot() + "/first");
    EXPECT_EQ(pelorn::UserKeyFilePath(), keyFile);
    CPelornIniFile ini;
    ini.SetValue(u"SessionInfo", u"Version", u"8.2");
    ini.SetPassword(u"Connection", u"Password", u"s3cret");
    ASSERT_TRUE(std::filesystem::create_directories(TestRoot() + "/sessions"));
    ASSERT_EQ(ini.Write(session), 1);
  }
  ASSERT_TRUE(std::filesystem::is_regular_file(keyFile));
  EXPECT_FALSE(std::filesystem::exists(TestRoot() + "/first/relative"));
  pelorn::test::ScopedWorkingFolder work(TestRoot() + "/second");
  CPelornIniFile back(session.c_str());
  EXPECT_EQ(back.GetPassword(u"Connection", u"Password"), u"s3cret");
  EXPECT_FALSE(std::filesystem::exists(TestRoot() + "/second/relative"));
}
