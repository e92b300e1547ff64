/*
 * Parses the short texts that stored actions and key bindings are made of. ParseActionHead walks a
 * head with one position, which ScanInt moves forward only when it has read a number;
 * GetActionType then takes the kind from the resulting ActionHead and the icon through
 * IconFromHead. Function names are compared with resource strings and a few fixed words, and the
 * split into path and parameters stands apart from the head parser.
 */
#include <pelorn/keymap/ActionText.h>

#include <climits>

#include <pelorn/platform/ResourceModule.h>

namespace pelorn {
namespace {

bool IsScanSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// One "%d" conversion at `pos`: white space, optional sign, digits. Saturates at the int
// range instead of overflowing. False when no digit is there.
bool ScanInt(std::u16string_view text, std::size_t& pos, int& value) {
  std::size_t i = pos;
  while (i < text.size() && IsScanSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  std::size_t digits = i;
  long long v = 0;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
    // Once v passes INT_MAX it stops growing, so it cannot overflow, yet the remaining digits are
    // still consumed: "99999999999" gives INT_MAX with pos after the last digit.
    if (v <= INT_MAX) v = v * 10 + (text[i] - u'0');
    ++i;
  }
  if (i == digits) return false;
  if (negative) v = -v;
  value = static_cast<int>(v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v));
  pos = i;
  return true;
}

}  // namespace

std::u16string ActionKindName(int kind) {
  if (kind < kFunctionMenuCommand || kind > kFunctionSendTextFile) return {};
  return AfxLoadString(kFirstActionKindString + static_cast<unsigned>(kind));
}

ActionHead ParseActionHead(std::u16string_view text) {
  ActionHead head;
  std::size_t pos = 0;
  if (text.empty() || text[0] != u'[') return head;
  pos = 1;
  if (!ScanInt(text, pos, head.first)) return head;
  head.numbers = 1;
  if (pos < text.size() && text[pos] == u',') {
    std::size_t afterComma = pos + 1;
    // Scanning from a copy leaves pos on the comma when no second number follows, so "[5,]" ends
    // with numbers 1 and length 0.
    if (ScanInt(text, afterComma, head.second)) {
      head.numbers = 2;
      pos = afterComma;
    }
  }
  if (pos < text.size() && text[pos] == u']') head.length = pos + 1;
  return head;
}

int IconFromHead(const ActionHead& head) {
  return (head.numbers == 2 && head.second >= 1 && head.second <= 9) ? head.second : 0;
}

}  // namespace pelorn

int GetActionType(const std::u16string& text, int* icon) {
  pelorn::ActionHead head = pelorn::ParseActionHead(text);
  // One number is enough and the closing bracket is not required: "[3" gives 3. On -1, icon is
  // left untouched.
  if (head.numbers == 0) return -1;
  if (icon) *icon = pelorn::IconFromHead(head);
  return head.first;
}

int GetFunctionType(const std::u16string& name) {
  using namespace pelorn;
  for (int kind : {kFunctionMenuCommand, kFunctionSendText, kFunctionSendTextFile,
                   kFunctionRunScript, kFunctionLaunchApp}) {
    std::u16string display = ActionKindName(kind);
    // A kind without a display string must be skipped, or an empty name would match it.
    if (!display.empty() && display == name) return kind;
  }
  if (name == u"TELNET") return kFunctionTelnet;
  if (name == u"SSH") return kFunctionSsh;
  if (name == u"VT") return kFunctionVt;
  return -1;
}

void SplitPathAndParam(const std::u16string& text, std::u16string& path, std::u16string& param) {
  const std::u16string whole = text;  // `text` may be `path` or `param` itself
  std::size_t bar = whole.find(u'|');
  if (bar == std::u16string::npos) {
    path = whole;
    return;
  }
  param = whole.substr(bar + 1);
  path = whole.substr(0, bar);
}
