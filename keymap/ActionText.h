#pragma once
// Small parsers shared by the quick command and key map files: the "[type,icon]" head of a
// stored action, the function names of the key map, and "path|parameters".
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn {

// Action kinds of a quick command or key binding, and the key function sets.
enum FunctionNumber : int {
  kFunctionMenuCommand = 0,
  kFunctionSendText = 1,
  kFunctionRunScript = 2,
  kFunctionLaunchApp = 3,
  kFunctionSendTextFile = 4,
  kFunctionSsh = 5,
  kFunctionVt = 6,
  kFunctionTelnet = 7,
};

// The display name of action kind k (0..4) is string kFirstActionKindString + k.
inline constexpr unsigned kFirstActionKindString = 568;

// The display name of action kind `kind` (0..4) from the resource module; empty otherwise.
PELORN_API std::u16string ActionKindName(int kind);

// A head "[n]" or "[n,m]" at the start of a text, read as the platform's scanf reads
// "[%d,%d]": white space and a sign allowed before each number. `numbers` is how many
// numbers were read (0, 1 or 2); `length` is the length of the head when its closing "]"
// is there (0 otherwise).
struct ActionHead {
  int numbers = 0;
  int first = 0;
  int second = 0;
  std::size_t length = 0;
};
PELORN_API ActionHead ParseActionHead(std::u16string_view text);

// The icon number that a head gives: its second number when that is 1..9, else 0.
PELORN_API int IconFromHead(const ActionHead& head);

}  // namespace pelorn

// The action kind from the head "[kind]" or "[kind,icon]" of `text`; -1 without a head.
// With `icon`, it receives the icon number (1..9, else 0).
PELORN_API int GetActionType(const std::u16string& text, int* icon = nullptr);
// The function number of a function name: the five action kinds' display names (0..4),
// "SSH" 5, "VT" 6, "TELNET" 7; -1 for any other text.
PELORN_API int GetFunctionType(const std::u16string& name);
// Splits at the first "|": `path` gets the text before it, `param` the text after it.
// Without a "|", `path` is the whole text and `param` is left as it was.
PELORN_API void SplitPathAndParam(const std::u16string& text, std::u16string& path,
                                  std::u16string& param);
