// A program outside the tree that uses the installed core library.
#include <pelorn/PelornLib.h>

#include <cstdio>

int main() {
  std::u16string text = csFmt(u"%s %d", u"installed", 1);
  std::printf("%s\n", pelorn::ToUtf8(text).c_str());
  return text == u"installed 1" ? 0 : 1;
}
