// The hive files as Load and the migrations read them (damaged, foreign or hostile): any bytes
// as the user hive, and for one input in four as the machine hive too. Load takes the policy
// values from them, LoadV5Registry carries the older generation's values into the options
// file, and a scheme folder of the oldest layout takes the colour records of "TermColors".
// Nothing crashes, the record keeps its invariants, every carried scheme has its file, and
// the hives themselves are never changed by reading them.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>

#include "FuzzHome.h"

namespace fs = std::filesystem;

namespace {

// Written beside and renamed over, as every writer of a hive does, so no reader keeps the
// parse of the previous input.
void Place(const std::string& path, const uint8_t* data, size_t size) {
  fs::create_directories(fs::path(path).parent_path());
  const std::string temporary = path + ".new";
  std::ofstream(temporary, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  fs::rename(temporary, path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pelorn::fuzz::MakePrivateHome("hive");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string user = pelorn::ToUtf8(pelorn::UserHivePath());
  const std::string machine = pelorn::ToUtf8(pelorn::MachineHivePath());
  if (user.empty() || machine.empty()) std::abort();
  Place(user, data, size);
  if (size > 0 && data[0] % 4 == 1)
    Place(machine, data, size);
  else
    fs::remove(machine);
  const std::string userBefore = pelorn::fuzz::FileContents(user);

  CGlobalOption& record = CGlobalOption::GetInstance();
  fs::remove(pelorn::ToUtf8(record.m_strPath));
  record.Load(pelorn::kOptionGroupAll);
  if (record.TransPercent < 10 || record.TransPercent > 90) std::abort();
  record.LoadV5Registry(pelorn::kOptionGroupAll);
  record.Load(pelorn::kOptionGroupAll);
  if (record.TransPercent < 10 || record.TransPercent > 90) std::abort();
  pelorn::HiveReadProblems(pelorn::UserHivePath());

  // A scheme folder without "ColorInfo.ini" is of the oldest layout: it takes the hive's
  // colour records, then the built-in schemes.
  std::u16string schemes;
  AfxGetColorSchemePath(schemes, nullptr);
  fs::remove_all(pelorn::ToUtf8(schemes));
  CTermColorList list(1);
  if (list.GetVersion() != u"6.0") std::abort();
  for (unsigned i = 0; i < list.GetCount(); ++i) {
    std::u16string path;
    AfxGetColorSchemePath(path, list.GetName(i).c_str());
    if (!fs::is_regular_file(pelorn::ToUtf8(path))) std::abort();
  }
  if (pelorn::fuzz::FileContents(user) != userBefore) std::abort();
  return 0;
}
