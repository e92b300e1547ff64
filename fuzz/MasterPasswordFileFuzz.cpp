// The master password's verifier file as it may be found on disk (damaged, foreign or
// hostile): checking a password against it never crashes, never matches by accident and
// never runs with limits the file asks for.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/MasterPasswordStore.h>
#include <pelorn/platform/Text.h>

namespace {
const std::string& Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/pelorn-fuzz-master-XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelorn::MasterPasswordStore store(pelorn::FromUtf8(Folder()));
  if (!pelorn::WriteFileAtomically(store.FilePath(), std::string_view(reinterpret_cast<const char*>(data), size)))
    return 0;
  if (store.Check(u"fuzz") == pelorn::MasterPasswordCheck::Match) std::abort();
  return 0;
}
