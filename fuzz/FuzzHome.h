#pragma once
// What the fuzz targets that reach settings files share: a private home for the process
// (HOME and the XDG folders in a fresh temporary folder, removed at exit, no log output), and
// the bytes of a file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <pelorn/platform/AppLog.h>

namespace pelorn::fuzz {

inline std::filesystem::path& HomeRoot() {
  static std::filesystem::path root;
  return root;
}

// Points HOME, XDG_CONFIG_HOME and XDG_STATE_HOME at a new folder pelorn-fuzz-<what>-* in
// memory (/dev/shm, where the writers' flushes to disk cost nothing; else /tmp),
// XDG_CONFIG_DIRS at its "etc"; the folder.
inline const std::filesystem::path& MakePrivateHome(const std::string& what) {
  const char* base = access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/pelorn-fuzz-" + what + "-XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  HomeRoot() = pattern;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) setenv(var, pattern.c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (HomeRoot() / "etc").c_str(), 1);
  SetAppLogSink([](int, const std::u16string&) {});
  std::atexit([] { std::filesystem::remove_all(HomeRoot()); });
  return HomeRoot();
}

inline std::string FileContents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pelorn::fuzz
