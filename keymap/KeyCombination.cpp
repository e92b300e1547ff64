#include <pelorn/keymap/KeyCombination.h>

#include <string_view>

#include <pelorn/keymap/KeyNames.h>
#include <pelorn/platform/Text.h>

namespace {

bool IsLetterOrDigitKey(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

// The next token of a key text: the text up to the next "+", keeping a "+" that begins the
// rest (the "+" key) and the numeric keypad's "Num +" whole. Advances `rest` past it and its
// "+"; false when nothing is left.
bool NextKeyToken(std::u16string_view& rest, bool& done, std::u16string_view& token) {
  if (done) return false;
  const std::size_t plus = rest.find(u'+');
  if (rest == u"Num +" || rest == u" Num +" || plus == std::u16string_view::npos || plus == 0) {
    token = rest;
    done = true;
    return true;
  }
  token = rest.substr(0, plus);
  rest.remove_prefix(plus + 1);
  return true;
}

// The key code a token names, or -1.
int KeyCodeOfToken(std::u16string_view token) {
  if (token.size() == 1 && IsLetterOrDigitKey(token[0])) return token[0];
  return pelorn::KeyCodeFromName(token);
}

}  // namespace

bool pelorn::ParseKeyText(std::u16string_view text, ACCEL& accel) {
  accel.fVirt = FVIRTKEY | FNOINVERT;
  accel.key = 0;
  bool haveKey = false;
  bool done = false;
  for (std::u16string_view raw; NextKeyToken(text, done, raw);) {
    const std::u16string_view token = TrimView(raw);
    // The lengths first: most tokens are one character.
    if (token.size() == 4 && EqualsAsciiNoCase(token, u"Ctrl")) {
      accel.fVirt |= FCONTROL;
    } else if (token.size() == 5 && EqualsAsciiNoCase(token, u"Shift")) {
      accel.fVirt |= FSHIFT;
    } else if (token.size() == 3 && EqualsAsciiNoCase(token, u"Alt")) {
      accel.fVirt |= FALT;
    } else {
      if (haveKey) return false;
      const int code = KeyCodeOfToken(token);
      if (code < 0) return false;
      accel.key = static_cast<unsigned short>(code);
      haveKey = true;
    }
  }
  return haveKey;
}

int AccelFromKeyText(std::u16string& text, ACCEL& accel) {
  if (!pelorn::ParseKeyText(text, accel)) return 0;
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
