// A child process for the multi-process tests of the settings stores.
//   pelorn_store_writer values PATH PREFIX COUNT   WriteValue of keys PREFIX0..PREFIX<COUNT-1>
//   pelorn_store_writer stop-in-write PATH N       Write PATH N times; in write N, once its
//                                                  temporary file is complete, print "stopped"
//                                                  and wait to be killed
//   pelorn_store_writer hive - PREFIX COUNT        SetValue of user-hive values PREFIX0...
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <pelorn/platform/FileStoreTestHooks.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

namespace {

int g_writesBeforeStop = 0;

// Called between a write's temporary file and its rename.
void StopInWrite(const std::string&) {
  if (--g_writesBeforeStop > 0) return;
  std::puts("stopped");
  std::fflush(stdout);
  for (;;) pause();
}

}  // namespace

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
  if (mode == "stop-in-write" && argc == 4) {
    g_writesBeforeStop = std::atoi(argv[3]);
    pelorn::SetBeforeRenameHookForTesting(StopInWrite);
    for (int i = 1;; ++i) {
      CIniFile file;
      file.SetValue(u"Written", u"By", csFmt(u"write %d", i));
      if (!file.Write(path)) return 1;
    }
  }
  return 2;
}
