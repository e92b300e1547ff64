// The options file as Load finds it: any bytes, then Load of every group; one input in eight
// is also saved and loaded again. Nothing crashes, the record keeps its invariants, and a file
// that Save wrote loads to the same transparency and auto-start list.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/pelorn-fuzz-options-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) setenv(var, folder, 1);
  setenv("XDG_CONFIG_DIRS", (std::string(folder) + "/etc").c_str(), 1);
  pelorn::SetAppLogSink([](int, const std::u16string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CGlobalOption& record = CGlobalOption::GetInstance();
  const std::string path = pelorn::ToUtf8(record.m_strPath);
  std::remove((path + ".damaged").c_str());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  record.Load(pelorn::kOptionGroupAll);
  if (record.TransPercent < 10 || record.TransPercent > 90) std::abort();
  if (size == 0 || data[0] % 8 != 0) return 0;
  record.Save(pelorn::kOptionGroupAll);
  const int percent = record.TransPercent;
  const auto list = record.m_AutoStartList;
  record.Load(pelorn::kOptionGroupAll);
  if (record.TransPercent != percent || record.m_AutoStartList != list) std::abort();
  return 0;
}
