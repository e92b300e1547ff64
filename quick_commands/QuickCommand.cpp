#include <pelorn/quick_commands/QuickCommand.h>

#include <json/json.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string_view>

#include <pelorn/platform/Text.h>

namespace {

// The member name and field of every text member, in one table for both directions.
// Names as views of literals: compared without measuring them, and still NUL-terminated for
// jsoncpp's member access.
struct TextMember {
  std::string_view key;
  std::u16string CQuickCommand::*field;
};
constexpr TextMember kTextMembers[] = {
    {"label", &CQuickCommand::m_strLabel},          {"text", &CQuickCommand::m_strText},
    {"textFile", &CQuickCommand::m_strTextFile},    {"command", &CQuickCommand::m_strCommand},
    {"parameter", &CQuickCommand::m_strParameter},  {"scriptPath", &CQuickCommand::m_strScriptPath},
    {"description", &CQuickCommand::m_strDescription},
};

struct IntMember {
  std::string_view key;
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
constexpr std::string_view kIdMember = "id";

bool ParseJson(const std::string& utf8, Json::Value& root) {
  // A reader at the builder's default settings, made once per thread: making one reads every
  // setting back out of the builder, which costs as much as parsing a short text.
  thread_local const std::unique_ptr<Json::CharReader> reader(
      Json::CharReaderBuilder().newCharReader());
  std::string errors;
  try {
    return reader->parse(utf8.data(), utf8.data() + utf8.size(), &root, &errors);
  } catch (const std::exception&) {  // e.g. nesting deeper than the reader's limit
    return false;
  }
}

// The members of the object that name a field, found in one walk over the object (looking
// each field up by name would search the object once per field and copy what it finds).
// Null where the object has no such member.
struct FieldMembers {
  const Json::Value* texts[std::size(kTextMembers)] = {};
  const Json::Value* ints[std::size(kIntMembers)] = {};
  const Json::Value* id = nullptr;
};

FieldMembers FindFieldMembers(const Json::Value& root) {
  FieldMembers found;
  for (auto it = root.begin(), end = root.end(); it != end; ++it) {
    const char* nameEnd = nullptr;
    const char* nameBegin = it.memberName(&nameEnd);
    const std::string_view name(nameBegin, static_cast<std::size_t>(nameEnd - nameBegin));
    const Json::Value* value = &*it;
    if (name == kIdMember) {
      found.id = value;
      continue;
    }
    bool named = false;
    for (std::size_t i = 0; i < std::size(kTextMembers) && !named; ++i) {
      named = name == kTextMembers[i].key;
      if (named) found.texts[i] = value;
    }
    for (std::size_t i = 0; i < std::size(kIntMembers) && !named; ++i) {
      named = name == kIntMembers[i].key;
      if (named) found.ints[i] = value;
    }
  }
  return found;
}

// True when every member present can be read as the type its field needs.
bool MembersConvertible(const FieldMembers& found) {
  for (const Json::Value* v : found.texts)
    if (v && !v->isConvertibleTo(Json::stringValue)) return false;
  for (std::size_t i = 0; i < std::size(kIntMembers); ++i)
    if (found.ints[i] && !found.ints[i]->isConvertibleTo(kIntMembers[i].type)) return false;
  return !found.id || found.id->isConvertibleTo(Json::uintValue);
}

// The text of a member as UTF-16: a string without a copy of it, other values (numbers,
// booleans, null) as jsoncpp writes them as text; empty when absent.
std::u16string TextOf(const Json::Value* value) {
  if (!value) return {};
  const char* begin = nullptr;
  const char* end = nullptr;
  if (value->isString() && value->getString(&begin, &end))
    return pelorn::FromUtf8(std::string_view(begin, static_cast<std::size_t>(end - begin)));
  return pelorn::FromUtf8(value->asString());
}

}  // namespace

CQuickCommand::CQuickCommand() { Reset(); }
CQuickCommand::~CQuickCommand() = default;
CQuickCommand::CQuickCommand(const CQuickCommand& other) = default;
CQuickCommand& CQuickCommand::operator=(const CQuickCommand& other) = default;
CQuickCommand::CQuickCommand(CQuickCommand&& other) noexcept = default;
CQuickCommand& CQuickCommand::operator=(CQuickCommand&& other) noexcept = default;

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
  for (const IntMember& m : kIntMembers) root[m.key.data()] = Json::Int(this->*m.field);
  root[kIdMember.data()] = Json::UInt(m_nID);
  for (const TextMember& m : kTextMembers) root[m.key.data()] = pelorn::ToUtf8(this->*m.field);
  Json::StreamWriterBuilder builder;
  std::ostringstream out;
  std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
  writer->write(root, &out);
  return pelorn::FromUtf8(out.str());
}

void CQuickCommand::Deserialize(const std::u16string& json) {
  Json::Value root;
  if (!ParseJson(pelorn::ToUtf8(json), root)) return;
  if (!root.isObject()) return;
  const FieldMembers found = FindFieldMembers(root);
  if (!MembersConvertible(found)) return;
  for (std::size_t i = 0; i < std::size(kIntMembers); ++i) {
    const IntMember& m = kIntMembers[i];
    const Json::Value* v = found.ints[i];
    if (!v) this->*m.field = 0;
    else this->*m.field = m.type == Json::booleanValue ? (v->asBool() ? 1 : 0) : v->asInt();
  }
  m_nID = found.id ? found.id->asUInt() : 0u;
  for (std::size_t i = 0; i < std::size(kTextMembers); ++i)
    this->*kTextMembers[i].field = TextOf(found.texts[i]);
}
