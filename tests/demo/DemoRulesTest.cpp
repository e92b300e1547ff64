// The demo's pure rules: the --sftp target, the Alt keys of the key map, menu texts and the
// opacity of a transparency.
#include <gtest/gtest.h>

#include <QSet>
#include <vector>
#include <string>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/VirtualKeys.h>

#include "AcceleratorKeys.h"
#include "CommandMenus.h"
#include "OptionsListener.h"
#include "SftpTarget.h"

namespace {
using pelorn::demo::ParseSftpTarget;

TEST(SftpTarget, UserHostAndPortInEverySpelling) {
  struct Case {
    const char* text;
    const char* user;
    const char* host;
    int port;  // 0: none given (the SSH configuration's, else 22)
  } cases[] = {
      {"me@example.org", "me", "example.org", 0},
      {"me@example.org:2222", "me", "example.org", 2222},
      {"deploy@10.0.0.7:65535", "deploy", "10.0.0.7", 65535},
      {"me@[::1]:2222", "me", "::1", 2222},
      {"me@[2001:db8::7]", "me", "2001:db8::7", 0},
      {"first.last@host_1", "first.last", "host_1", 0},
      {"a@b@c.example", "a@b", "c.example", 0},
      // No user: the SSH configuration's (an alias's `User`).
      {"work-box", "", "work-box", 0},
      {"work-box:2200", "", "work-box", 2200},
      {"[::1]:2222", "", "::1", 2222},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto target = ParseSftpTarget(c.text, error);
    // ASSERT, not EXPECT: the checks below dereference the target, so a refused text must end the
    // test here, with the parser's own message.
    ASSERT_TRUE(target) << c.text << ": " << error;
    EXPECT_EQ(target->user, c.user) << c.text;
    EXPECT_EQ(target->host, c.host) << c.text;
    EXPECT_EQ(target->port, c.port) << c.text;
    // The target text has no part for an identity file, so parsing must leave that field empty.
    EXPECT_TRUE(target->identityFile.empty());
  }
}

// Several rows sit just past a limit: ports 0 and 65536 lie on either side of 1 to 65535. "me@::1"
// needs brackets because its last colon could otherwise be taken for the start of a port. A
// leading '-' is refused in the user as well as in the host.
TEST(SftpTarget, BadTextIsRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;  // a part of the message
  } cases[] = {
      {"", "[USER@]HOST"},
      {"-oProxyCommand=x", "not a host name"},
      {"@example.org", "user name is empty"},
      {"me@", "host name is empty"},
      {"me@:22", "host name is empty"},
      {"me@host:0", "1 to 65535"},
      {"me@host:65536", "1 to 65535"},
      {"me@host:22x", "1 to 65535"},
      {"me@host:", "1 to 65535"},
      {"me@::1", "brackets"},
      {"me@[::1", "closing"},
      {"me@[::1]x", ":PORT"},
      {"me@[example.org]", "not an IPv6"},
      {"me@[fe80::1%eth0]", "not an IPv6"},
      {"me@-oProxyCommand=x", "not a host name"},
      {"-l@host", "cannot start"},
      {"me@host name", "not a host name"},
      {"m e@host", "space"},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so a message left by an earlier row cannot satisfy the search below.
    std::string error;
    EXPECT_FALSE(ParseSftpTarget(c.text, error)) << c.text;
    // Only a fragment is matched, so the wording around it may change. No fragment is empty, so a
    // refusal that gives no message fails here too.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
}

TEST(CommandMenus, DisplayNamesSplitIntoCategoryAndTitle) {
  const auto split = pelorn::demo::SplitCommandDisplayName(QStringLiteral("File: New Session"));
  EXPECT_EQ(split.category, QStringLiteral("File"));
  EXPECT_EQ(split.title, QStringLiteral("New Session"));
  const auto plain = pelorn::demo::SplitCommandDisplayName(QStringLiteral("Scroll Up"));
  EXPECT_TRUE(plain.category.isEmpty());
  EXPECT_EQ(plain.title, QStringLiteral("Scroll Up"));
  // With nothing before the colon there is no category; what becomes of the title is left open.
  const auto colonFirst = pelorn::demo::SplitCommandDisplayName(QStringLiteral(": odd"));
  EXPECT_TRUE(colonFirst.category.isEmpty());
}

// A free first letter of a word goes before letters inside one: "New Tab" finds N taken and marks
// T, not e. The lone '&' in "Save & Close" is literal text and comes back doubled, as Qt needs to
// show it. N, x and O are all in use by the time "Nxo" asks, so it stays unmarked.
TEST(CommandMenus, EveryTextGetsAMnemonicNoOtherTextHas) {
  const QStringList texts{QStringLiteral("New Session"), QStringLiteral("Open Session"), QStringLiteral("New Tab"),
                          QStringLiteral("E&xit"),        QStringLiteral("Save & Close"), QStringLiteral("Nxo")};
  const QStringList expected{QStringLiteral("&New Session"), QStringLiteral("&Open Session"),
                             QStringLiteral("New &Tab"),     QStringLiteral("E&xit"),
                             QStringLiteral("&Save && Close"), QStringLiteral("Nxo")};
  EXPECT_EQ(pelorn::demo::WithMnemonics(texts), expected);
}

TEST(CommandMenus, ReservedLettersAreNeverChosen) {
  // Lower case here also bars capitals: "File" passes over F and takes i. "File Manager" then
  // finds F and M reserved and i used, and ends at the first a.
  const QSet<QChar> reserved{u'f', u'm', u'h', u'e', u'l', u'p'};
  const QStringList texts{QStringLiteral("File"), QStringLiteral("File Manager"), QStringLiteral("Help"),
                          QStringLiteral("E&dit")};
  // "Help" has no free letter left, "E&dit" keeps its own.
  const QStringList expected{QStringLiteral("F&ile"), QStringLiteral("File M&anager"), QStringLiteral("Help"),
                             QStringLiteral("E&dit")};
  EXPECT_EQ(pelorn::demo::WithMnemonics(texts, reserved), expected);
}

TEST(AcceleratorKeys, TheNumberPadsOwnKeysAndBreakFindTheirBindingAndNoOther) {
  // Qt reports Num 5 and the main row's 5 both as Key_5; only this modifier tells them apart.
  const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
  // Num 5, the main row's 5, Ctrl+Num +, Home (the number pad's with Num Lock off is Home),
  // Ctrl+Break.
  const std::vector<ACCEL> entries = {{FVIRTKEY, 0x65, 1}, {FVIRTKEY, '5', 2}, {FVIRTKEY | FCONTROL, 0x6B, 3},
                                      {FVIRTKEY, 0x24, 4}, {FVIRTKEY | FCONTROL, 0x03, 5}};
  struct Case {
    QKeyCombination keys;
    bool own;     // a key of the number pad's own
    // Commands are numbered from 1, so 0 is free to mean no match. The plain 5 and Home expect 0
    // although entries 2 and 4 bind them, because such keys are left to Qt's shortcuts.
    int command;  // what it finds; 0: nothing
  } cases[] = {
      {QKeyCombination(pad, Qt::Key_5), true, 1},
      {QKeyCombination(Qt::Key_5), false, 0},  // the main row's 5: Qt's shortcuts take it
      {QKeyCombination(pad | Qt::ControlModifier, Qt::Key_Plus), true, 3},
      {QKeyCombination(pad, Qt::Key_Plus), true, 0},  // without Ctrl: not bound
      {QKeyCombination(pad, Qt::Key_7), true, 0},
      {QKeyCombination(pad, Qt::Key_Home), false, 0},  // the main block's Home
      {QKeyCombination(pad, Qt::Key_Enter), false, 0},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_Cancel), true, 5},
      {QKeyCombination(Qt::Key_Cancel), true, 0},
  };
  for (const Case& c : cases) {
    // The rows carry no text, so the combined key value identifies the failing one.
    SCOPED_TRACE(c.keys.toCombined());
    EXPECT_EQ(pelorn::demo::IsKeyOutsideQtShortcuts(c.keys), c.own);
    const std::optional<unsigned short> command = pelorn::demo::CommandOfKeyOutsideQtShortcuts(entries, c.keys);
    EXPECT_EQ(command.value_or(0), c.command);
  }
}

// Entries 1, 2 and 8 qualify: digits count as well as letters, and FNOINVERT is no modifier key.
// Shift or Ctrl beside Alt rules an entry out. VK_F1 + 3 is 0x73, which is also the character code
// of 's', so a virtual key must be checked for being a letter or digit before it is used as a
// character.
TEST(AcceleratorKeys, AltLetterKeysAreTheLettersBoundToAltAlone) {
  const unsigned char v = FVIRTKEY;
  const std::vector<ACCEL> entries{
      {v | FALT, 'M', 1},           {v | FALT, '7', 2},         {v | FALT | FSHIFT, 'Q', 3},
      {v | FALT | FCONTROL, 'W', 4}, {v | FCONTROL, 'E', 5},     {v | FALT, VK_RETURN, 6},
      {v | FALT, VK_F1 + 3, 7},     {v | FALT | FNOINVERT, 'K', 8},
  };
  // The result is in lower case, the form in which WithMnemonics is given its reserved letters
  // above.
  EXPECT_EQ(pelorn::demo::AltLetterKeys(entries), (QSet<QChar>{u'm', u'7', u'k'}));
}

TEST(OptionsListener, TransparencyIsTheShareOfOpacityTaken) {
  // The percentage is taken from full opacity: 1 - 60 / 100 = 0.4. A second argument of 0 switches
  // transparency off whatever the percentage. 99 is first cut to 90, which leaves 0.1, so the
  // window never vanishes entirely.
  EXPECT_DOUBLE_EQ(pelorn::demo::WindowOpacity(60, 1), 0.4);
  EXPECT_DOUBLE_EQ(pelorn::demo::WindowOpacity(10, 1), 0.9);
  EXPECT_DOUBLE_EQ(pelorn::demo::WindowOpacity(60, 0), 1.0);
  EXPECT_DOUBLE_EQ(pelorn::demo::WindowOpacity(99, 1), 0.1);  // kept in the option's range
  EXPECT_EQ(pelorn::demo::TabWidthPixels(3), 0);
  // Only the order of the two widths is fixed, so the pixel values can change without touching
  // this test.
  EXPECT_LT(pelorn::demo::TabWidthPixels(0), pelorn::demo::TabWidthPixels(2));
}

}  // namespace
