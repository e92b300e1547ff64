// A child process for the multi-process tests of the settings stores.
//   pelorn_store_writer values PATH PREFIX COUNT   WriteValue of keys PREFIX0..PREFIX<COUNT-1>
//   pelorn_store_writer rewrite PATH KEYS          Write a file of KEYS keys, over and over
//   pelorn_store_writer hive - PREFIX COUNT        SetValue of user-hive values PREFIX0...
#include <cstdio>
#include <cstdlib>
#include <string>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

int main(int argc, char** argv) {
  if (argc != 5 && argc != 4) return 2;
  const std::string mode = argv[1];
  const std::u16string path = pelorn::FromUtf8(argv[2]);
  if (mode == "values" && argc == 5) {
    COptionFile file;
    file.SetSection(u"Shared");
    const std::u16string prefix = pelorn::FromUtf8(argv[3]);
    for (int i = 0, n = std::atoi(argv[4]); i < n; ++i)
      if (!file.WriteValue(path, prefix + csFmt(u"%d", i), i)) return 1;
    return 0;
  }
  if (mode == "hive" && argc == 5) {
    CPelornRegistry reg(u"Shared");
    const std::u16string prefix = pelorn::FromUtf8(argv[3]);
    for (int i = 0, n = std::atoi(argv[4]); i < n; ++i)
      if (!reg.SetValue(prefix + csFmt(u"%d", i), i)) return 1;
    return 0;
  }
  if (mode == "rewrite" && argc == 4) {
    CIniFile file;
    for (int i = 0, n = std::atoi(argv[3]); i < n; ++i)
      file.SetValue(csFmt(u"Section%d", i / 100), csFmt(u"Key%d", i), u"new value with some length");
    std::puts("ready");
    std::fflush(stdout);
    for (;;)
      if (!file.Write(path)) return 1;
  }
  return 2;
}
