/*
 * Holds one command's data and converts it to and from JSON. Two tables pair member names with
 * fields, and Serialize, Deserialize and the type check all walk them, so the written and the read
 * members cannot drift apart. Deserialize parses, then checks every member, and only then assigns,
 * which is why a refused text changes nothing. The id is handled apart from the tables because it
 * is unsigned.
 */
#include <pelorn/quick_commands/QuickCommand.h>

#include <json/json.h>

#include <memory>
#include <sstream>

#include <pelorn/platform/Text.h>

namespace {

// The member name and field of every text member, in one table for both directions.
struct TextMember {
  const char* key;
  std::u16string CQuickCommand::*field;
};
constexpr TextMember kTextMembers[] = {
    {"label", &CQuickCommand::m_strLabel},          {"text", &CQuickCommand::m_strText},
    {"textFile", &CQuickCommand::m_strTextFile},    {"command", &CQuickCommand::m_strCommand},
    {"parameter", &CQuickCommand::m_strParameter},  {"scriptPath", &CQuickCommand::m_strScriptPath},
    {"description", &CQuickCommand::m_strDescription},
};

struct IntMember {
  const char* key;
  int CQuickCommand::*field;
  Json::ValueType type;  // intValue, or booleanValue for the flags
};
constexpr IntMember kIntMembers[] = {
    {"type", &CQuickCommand::m_nType, Json::intValue},
    {"icon", &CQuickCommand::m_nIcon, Json::intValue},
    {"execDest", &CQuickCommand::m_nExecDest, Json::intValue},
    {"appendCR", &CQuickCommand::m_bAppendCR, Json::booleanValue},
    {"visible", &CQuickCommand::m_bVisible, Json::booleanValue},
};
constexpr const char* kIdMember = "id";

// Reports bad input by its result alone: the parser's messages are dropped and its exceptions
// become false.
bool ParseJson(const std::string& utf8, Json::Value& root) {
  static const Json::CharReaderBuilder builder;  // default settings, built once
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  try {
    return reader->parse(utf8.data(), utf8.data() + utf8.size(), &root, &errors);
  } catch (const std::exception&) {  // e.g. nesting deeper than the reader's limit
    return false;
  }
}

// True when every member present can be read as the type its field needs.
bool MembersConvertible(const Json::Value& root) {
  // An absent member passes, since the default given to get() is itself convertible. Range counts
  // as well: an id of -1 or an icon of 3000000000 is refused here, before asUInt or asInt could
  // throw on it.
  for (const TextMember& m : kTextMembers)
    if (!root.get(m.key, "").isConvertibleTo(Json::stringValue)) return false;
  for (const IntMember& m : kIntMembers)
    if (!root.get(m.key, 0).isConvertibleTo(m.type)) return false;
  return root.get(kIdMember, 0u).isConvertibleTo(Json::uintValue);
}

}  // namespace

CQuickCommand::CQuickCommand() { Reset(); }
CQuickCommand::~CQuickCommand() = default;
CQuickCommand::CQuickCommand(const CQuickCommand& other) = default;
CQuickCommand& CQuickCommand::operator=(const CQuickCommand& other) = default;

void CQuickCommand::Reset() {
  // The texts are cleared through the table, but the numbers are set by hand, so a new numeric
  // field needs its own line here.
  for (const TextMember& m : kTextMembers) (this->*m.field).clear();
  m_nType = -1;
  m_nID = 0xFFFFFFFFu;
  m_nIcon = 0;
  m_nExecDest = 0;
  m_bAppendCR = 0;
  m_bVisible = 0;
  m_nReserved = 0;
}

std::u16string CQuickCommand::Serialize() const {
  Json::Value root(Json::objectValue);
  for (const IntMember& m : kIntMembers) root[m.key] = Json::Int(this->*m.field);
  // Written as unsigned: the reset id 0xFFFFFFFF would become -1 as an Int, and Deserialize would
  // then refuse the whole record.
  root[kIdMember] = Json::UInt(m_nID);
  for (const TextMember& m : kTextMembers) root[m.key] = pelorn::ToUtf8(this->*m.field);
  Json::StreamWriterBuilder builder;
  std::ostringstream out;
  std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
  writer->write(root, &out);
  return pelorn::FromUtf8(out.str());
}

void CQuickCommand::Deserialize(const std::u16string& json) {
  Json::Value root;
  if (!ParseJson(pelorn::ToUtf8(json), root)) return;
  if (!root.isObject() || !MembersConvertible(root)) return;
  // An absent member does not keep its old value or get its reset value: it becomes 0 or an empty
  // text, so an object without "type" yields type 0, not -1.
  for (const IntMember& m : kIntMembers) {
    const Json::Value& v = root.get(m.key, 0);
    // Flags are reduced to 0 or 1 on reading, so a stored 5 comes back as 1.
    this->*m.field = m.type == Json::booleanValue ? (v.asBool() ? 1 : 0) : v.asInt();
  }
  m_nID = root.get(kIdMember, 0u).asUInt();
  for (const TextMember& m : kTextMembers)
    this->*m.field = pelorn::FromUtf8(root.get(m.key, "").asString());
}
