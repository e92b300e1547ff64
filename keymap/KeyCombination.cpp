/*
 * Converts between key-combination text and accelerator entries. Parsing splits the text into
 * tokens, gathers modifiers as flags and looks up the one key, then has KeyTextFromAccel write the
 * canonical form, so different spellings of a combination end up as the same text.
 */
#include <pelorn/keymap/KeyCombination.h>

#include <string_view>
#include <vector>

#include <pelorn/keymap/KeyNames.h>
#include <pelorn/platform/Text.h>

namespace {

bool IsLetterOrDigitKey(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

// Cuts the text at "+", keeping a "+" that begins the rest (the "+" key) and the numeric
// keypad's "Num +" whole.
std::vector<std::u16string_view> SplitKeyTokens(std::u16string_view rest) {
  std::vector<std::u16string_view> tokens;
  for (;;) {
    std::size_t plus = rest.find(u'+');
    // "Ctrl++" gives "Ctrl" and "+", because the rest then begins with the plus sign. The form
    // with a leading blank serves text such as "Ctrl + Num +", whose tokens are trimmed only
    // later.
    if (rest == u"Num +" || rest == u" Num +" || plus == std::u16string_view::npos || plus == 0) {
      tokens.push_back(rest);
      return tokens;
    }
    tokens.push_back(rest.substr(0, plus));
    rest.remove_prefix(plus + 1);
  }
}

// The key code a token names, or -1.
int KeyCodeOfToken(const std::u16string& token) {
  // Virtual-key codes of letters and digits equal their ASCII codes, so "A" needs no lookup. A
  // lower-case letter is not taken here and goes to the name lookup.
  if (token.size() == 1 && IsLetterOrDigitKey(token[0])) return token[0];
  return pelorn::KeyCodeFromName(token);
}

}  // namespace

int AccelFromKeyText(std::u16string& text, ACCEL& accel) {
  accel.fVirt = FVIRTKEY | FNOINVERT;
  accel.key = 0;
  bool haveKey = false;
  for (std::u16string_view raw : SplitKeyTokens(text)) {
    std::u16string token = pelorn::Trim(raw);
    if (pelorn::EqualsAsciiNoCase(token, u"Ctrl")) {
      accel.fVirt |= FCONTROL;
    } else if (pelorn::EqualsAsciiNoCase(token, u"Shift")) {
      accel.fVirt |= FSHIFT;
    } else if (pelorn::EqualsAsciiNoCase(token, u"Alt")) {
      accel.fVirt |= FALT;
    } else {
      // A second key is refused, while a repeated modifier just sets its flag again.
      if (haveKey) return 0;
      int code = KeyCodeOfToken(token);
      if (code < 0) return 0;
      accel.key = static_cast<unsigned short>(code);
      haveKey = true;
    }
  }
  if (!haveKey) return 0;
  // Rewritten only once everything has parsed, so a failure leaves the caller's text alone:
  // "shift+ctrl+A" becomes "Ctrl+Shift+A".
  text = KeyTextFromAccel(accel);
  return 1;
}

std::u16string KeyTextFromAccel(const ACCEL& accel) {
  std::u16string text;
  if (accel.fVirt & FCONTROL) text += u"Ctrl+";
  if (accel.fVirt & FSHIFT) text += u"Shift+";
  if (accel.fVirt & FALT) text += u"Alt+";
  // Tested before the name lookup, mirroring KeyCodeOfToken, so that letters and digits read back
  // to the same code.
  if (IsLetterOrDigitKey(static_cast<char16_t>(accel.key))) {
    text += static_cast<char16_t>(accel.key);
  } else if (const char16_t* name = pelorn::KeyNameFromCode(accel.key)) {
    text += name;
  }
  return text;
}
