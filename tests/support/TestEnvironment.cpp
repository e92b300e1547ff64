#include "support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace pelorn::test {
namespace {
std::string g_root;
}

const std::string& TestRoot() { return g_root; }

void SetUpPrivateEnvironment() {
  std::string pattern = (fs::temp_directory_path() / "pelorn-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a private test folder");
  g_root = pattern;
  const std::pair<const char*, const char*> vars[] = {
      {"HOME", "home"},           {"XDG_CONFIG_HOME", "home/.config"},
      {"XDG_CONFIG_DIRS", "etc-xdg"}, {"XDG_STATE_HOME", "home/.local/state"},
      {"XDG_DATA_HOME", "home/.local/share"}, {"XDG_CACHE_HOME", "home/.cache"},
  };
  for (const auto& [name, sub] : vars) {
    fs::path p = fs::path(g_root) / sub;
    fs::create_directories(p);
    setenv(name, p.c_str(), 1);
  }
}

void TearDownPrivateEnvironment() {
  if (g_root.empty() || std::getenv("PELORN_KEEP_TEST_HOME")) return;
  std::error_code ec;
  fs::remove_all(g_root, ec);
}

std::string WriteTextFile(const std::string& path, const std::string& content) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return path;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace pelorn::test
