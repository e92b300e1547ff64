// A child process for the kill tests of the data writers: it makes one write and stops for
// good between writing the temporary file and renaming it over the real one, so the test can
// kill it exactly there.
//   pelorn_data_writer keymap KEY    binds KEY in the key map file (CKeymapFile::Write)
//   pelorn_data_writer scheme NAME   rewrites the scheme file of NAME (WriteColorFile)
#include <unistd.h>

#include <cstdio>
#include <string>

#include <pelorn/colour_schemes/TermColors.h>
#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/platform/FileStoreTestHooks.h>
#include <pelorn/platform/Text.h>

namespace {

void StopBeforeRename(const std::string& /*temporaryPath*/) {
  std::puts("ready");
  std::fflush(stdout);
  for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string mode = argv[1];
  const std::u16string name = pelorn::FromUtf8(argv[2]);
  pelorn::SetBeforeRenameHookForTesting(&StopBeforeRename);
  if (mode == "keymap") {
    CKeymapFile file(0, nullptr);
    file.SetAction(name, pelorn::ActionKindName(0), u"ID_FILE_NEW", u"");
    return file.Write() ? 0 : 1;
  }
  if (mode == "scheme") {
    CTermColors colors(0u);  // other colours than the stored ones, so there is a write
    return colors.WriteColorFile(name) ? 0 : 1;
  }
  return 2;
}
