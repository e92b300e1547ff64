/*
 * Checks that a quick command survives being written to JSON text and read back, and pins what the
 * reader does with partial, odd or unusable input. Many tests start from one filled record, hand
 * text to Deserialize and look at which fields changed, so a field left alone can be told from one
 * that was overwritten. Parse opens the output of Serialize with jsoncpp, so the shape of the
 * written text is judged apart from the class's own reader. m_nReserved is checked separately
 * because it stays out of the JSON but is kept by copies.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/QuickCommand.h>

namespace {

// Each field gets a value that neither a reset record nor a read of "{}" would give, so a lost
// field shows up as a difference.
CQuickCommand FilledRecord() {
  CQuickCommand c;
  // The last character lies outside the 16-bit range and takes two UTF-16 units, so the round trip
  // also covers surrogate pairs.
  c.m_strLabel = u"D\u00e9ploy \u4e2d\U0001F600";
  c.m_strDescription = u"line one\r\nline two";
  c.m_nType = 3;
  c.m_nID = 57600;
  c.m_nIcon = 9;
  c.m_nExecDest = 5;
  // The backslashes here are part of the text: it ends in four plain characters, unlike
  // m_strDescription, which holds a real line break.
  c.m_strText = u"echo \"hi\"\\r\\n";
  c.m_bAppendCR = 1;
  c.m_strTextFile = u"/tmp/t.txt";
  c.m_strCommand = u"/usr/bin/run";
  c.m_strParameter = u"-v --x=\"y\"";
  c.m_strScriptPath = u"/s.js";
  c.m_bVisible = 1;
  c.m_nReserved = 42;
  return c;
}

// Leaves out m_nReserved, so callers that care about it compare it themselves. EXPECT rather than
// ASSERT lets one run report all differing fields.
void ExpectSameStoredFields(const CQuickCommand& a, const CQuickCommand& b) {
  EXPECT_EQ(a.m_strLabel, b.m_strLabel);
  EXPECT_EQ(a.m_strDescription, b.m_strDescription);
  EXPECT_EQ(a.m_nType, b.m_nType);
  EXPECT_EQ(a.m_nID, b.m_nID);
  EXPECT_EQ(a.m_nIcon, b.m_nIcon);
  EXPECT_EQ(a.m_nExecDest, b.m_nExecDest);
  EXPECT_EQ(a.m_strText, b.m_strText);
  EXPECT_EQ(a.m_bAppendCR, b.m_bAppendCR);
  EXPECT_EQ(a.m_strTextFile, b.m_strTextFile);
  EXPECT_EQ(a.m_strCommand, b.m_strCommand);
  EXPECT_EQ(a.m_strParameter, b.m_strParameter);
  EXPECT_EQ(a.m_strScriptPath, b.m_strScriptPath);
  EXPECT_EQ(a.m_bVisible, b.m_bVisible);
}

Json::Value Parse(const std::u16string& text) {
  Json::Value root;
  std::string errors;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string utf8 = pelorn::ToUtf8(text);
  // A failed parse marks the test as failed but still returns root, so the caller must check its
  // kind before looking up members.
  EXPECT_TRUE(reader->parse(utf8.data(), utf8.data() + utf8.size(), &root, &errors));
  return root;
}

}  // namespace

TEST(QuickCommand, ResetRecordSerializesToThirteenMembers) {
  Json::Value root = Parse(CQuickCommand().Serialize());
  ASSERT_TRUE(root.isObject());
  // Two numbers, the four in the next list and seven texts make 13; a further member, such as the
  // reserved field, would break the count.
  EXPECT_EQ(root.size(), 13u);
  EXPECT_EQ(root["type"].asInt(), -1);
  // The reset id has all 32 bits set and must be written unsigned; written as -1 it would fail
  // here.
  EXPECT_TRUE(root["id"].isUInt());
  EXPECT_EQ(root["id"].asUInt(), 4294967295u);
  for (const char* key : {"icon", "execDest", "appendCR", "visible"}) {
    EXPECT_TRUE(root[key].isInt()) << key;  // numbers, not JSON booleans
    EXPECT_EQ(root[key].asInt(), 0) << key;
  }
  for (const char* key :
       {"label", "text", "textFile", "command", "parameter", "scriptPath", "description"}) {
    EXPECT_TRUE(root[key].isString()) << key;
    EXPECT_EQ(root[key].asString(), "") << key;
  }
}

TEST(QuickCommand, RoundTripKeepsEveryFieldButReserved) {
  const CQuickCommand original = FilledRecord();
  CQuickCommand back;
  back.Deserialize(original.Serialize());
  ExpectSameStoredFields(back, original);
  EXPECT_EQ(back.m_nReserved, 0);
}

TEST(QuickCommand, CopyKeepsReserved) {
  const CQuickCommand original = FilledRecord();
  CQuickCommand copy(original);
  EXPECT_EQ(copy.m_nReserved, 42);
  CQuickCommand assigned;
  assigned = original;
  ExpectSameStoredFields(assigned, original);
  EXPECT_EQ(assigned.m_nReserved, 42);
}

TEST(QuickCommand, EmptyObjectGivesZerosAndEmptyTexts) {
  // Starting from a filled record shows that absent members are cleared, not kept. The result is
  // not a reset record either: type becomes 0 instead of -1.
  CQuickCommand c = FilledRecord();
  c.Deserialize(u"{}");
  EXPECT_EQ(c.m_nType, 0);
  EXPECT_EQ(c.m_nID, 0u);
  EXPECT_EQ(c.m_nIcon, 0);
  EXPECT_EQ(c.m_nExecDest, 0);
  EXPECT_EQ(c.m_bAppendCR, 0);
  EXPECT_EQ(c.m_bVisible, 0);
  EXPECT_EQ(c.m_strLabel, u"");
  EXPECT_EQ(c.m_strScriptPath, u"");
  EXPECT_EQ(c.m_nReserved, 42);
}

TEST(QuickCommand, FlagsReadTrueAndNonZeroNumbersAsOne) {
  const std::pair<const char16_t*, int> cases[] = {
      {u"{\"appendCR\": true}", 1}, {u"{\"appendCR\": 1}", 1},  {u"{\"appendCR\": 7}", 1},
      {u"{\"appendCR\": false}", 0}, {u"{\"appendCR\": 0}", 0}, {u"{\"appendCR\": null}", 0},
  };
  for (const auto& [json, expected] : cases) {
    CQuickCommand c;
    c.Deserialize(json);
    EXPECT_EQ(c.m_bAppendCR, expected) << pelorn::ToUtf8(json);
  }
}

TEST(QuickCommand, UnusableTextLeavesTheRecordUnchanged) {
  // The texts are refused at different stages: broken JSON, a root that is no object, a member of
  // the wrong kind or out of range. In the last one "label" is usable and "text" is not, so no
  // field may be stored before all have been accepted.
  const char16_t* texts[] = {
      u"", u"not json", u"{\"type\": 1", u"[1, 2]", u"42", u"\"text\"",
      u"{\"type\": \"one\"}", u"{\"label\": {}}", u"{\"id\": -1}", u"{\"appendCR\": \"yes\"}",
      u"{\"icon\": 1e20}", u"{\"label\": \"x\", \"text\": [1]}",
  };
  for (const char16_t* text : texts) {
    CQuickCommand c = FilledRecord();
    c.Deserialize(text);
    ExpectSameStoredFields(c, FilledRecord());
    EXPECT_EQ(c.m_nReserved, 42);
  }
}

TEST(QuickCommand, DeeplyNestedTextIsRefusedWithoutThrowing) {
  std::u16string deep(5000, u'[');
  CQuickCommand c = FilledRecord();
  // jsoncpp signals too deep nesting by throwing, and an exception that left Deserialize would
  // fail this test.
  c.Deserialize(deep);
  ExpectSameStoredFields(c, FilledRecord());
}

TEST(QuickCommand, NumbersAreReadAsTheirTextInTextMembers) {
  CQuickCommand c;
  // The id is the largest 32-bit unsigned value, so reading it as a signed int would lose it.
  c.Deserialize(u"{\"label\": 12, \"type\": 2, \"id\": 4294967295}");
  EXPECT_EQ(c.m_strLabel, u"12");
  EXPECT_EQ(c.m_nType, 2);
  EXPECT_EQ(c.m_nID, 4294967295u);
}

TEST(QuickCommand, MembersAreFoundByTheirExactNamesOnly) {
  CQuickCommand c = FilledRecord();
  // A comparison that stopped at the NUL would take the second name for "label", and a search
  // through nested values would find "inner".
  c.Deserialize(u"{\"Label\": \"upper\", \"label\\u0000x\": \"nul\", \"labels\": \"more\", "
                u"\"extra\": [1, {\"label\": \"inner\"}], \"text\": \"a\\u0000b\", \"type\": 1}");
  EXPECT_EQ(c.m_strLabel, u"");  // none of the look-alikes is "label"
  // The length is given because a string built from the bare pointer would end at the NUL and hold
  // only "a".
  EXPECT_EQ(c.m_strText, std::u16string(u"a\0b", 3));
  EXPECT_EQ(c.m_nType, 1);
  EXPECT_EQ(c.m_nIcon, 0);
  EXPECT_EQ(c.m_nID, 0u);
}

TEST(QuickCommand, ATextAfterARefusedOneIsReadInFull) {
  // One record takes all three texts, so anything a refused text left behind would disturb the
  // last read.
  CQuickCommand c;
  c.Deserialize(std::u16string(5000, u'['));  // refused by the reader's nesting limit
  c.Deserialize(u"{\"type\": 1");              // refused: not closed
  c.Deserialize(u"{\"type\": 4, \"textFile\": \"/n\\u00e9.txt\", \"visible\": true}");
  EXPECT_EQ(c.m_nType, 4);
  EXPECT_EQ(c.m_strTextFile, u"/n\u00e9.txt");
  EXPECT_EQ(c.m_bVisible, 1);
}
