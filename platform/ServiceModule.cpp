#include <pelorn/platform/ServiceModule.h>

#include <dlfcn.h>

#include <array>
#include <cstring>
#include <mutex>

#include "LazySymbol.h"
#include "ServiceModuleTestHooks.h"

namespace pelorn {
namespace {

constexpr std::array<const char*, 5> kModuleFiles = {"pelorn-glib.so", "pelorn-fontconfig.so",
                                                     "pelorn-pcre2.so", "pelorn-sodium.so",
                                                     "pelorn-icu-i18n.so"};

struct ModuleState {
  std::mutex lock;
  std::array<void*, kModuleFiles.size()> handles{};
  std::string folderForTesting;
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

std::size_t IndexOf(ServiceModule service) {
  const auto index = static_cast<std::size_t>(service);
  if (index >= kModuleFiles.size()) throw ServiceUnavailable("pelorn: unknown service module");
  return index;
}

// The folder of the libpelorn this code runs in: modules come only from beside it, never
// from a folder named by the environment or the user.
std::string LibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ServiceModulePath), &info) == 0 || !info.dli_fname)
    return {};
  const std::string library = info.dli_fname;
  const std::size_t slash = library.rfind('/');
  return slash == std::string::npos ? std::string() : library.substr(0, slash);
}

std::string FolderLocked(ModuleState& state) {
  if (!state.folderForTesting.empty()) return state.folderForTesting;
  const std::string library = LibraryFolder();
  return library.empty() ? std::string() : library + "/pelorn";
}

// Loads the module of `index` with the lock held; nullptr with the reason in `why`.
void* LoadLocked(ModuleState& state, std::size_t index, std::string& why) {
  if (state.handles[index]) return state.handles[index];
  const std::string folder = FolderLocked(state);
  const std::string path = folder + "/" + kModuleFiles[index];
  if (folder.empty()) {
    why = std::string("cannot find the folder of the service module ") + kModuleFiles[index];
    return nullptr;
  }
  // The libraries a module brings in are never unloaded: GLib and fontconfig keep state of
  // their own that outlives any one caller.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* error = dlerror();
    why = "cannot load the service module " + path + ": " + (error ? error : "unknown error");
    return nullptr;
  }
  const auto* version = static_cast<const char*>(dlsym(handle, "pelorn_service_module_version"));
  if (!version || std::strcmp(version, PELORN_LIBRARY_VERSION) != 0) {
    why = "the service module " + path + " is not of this library's version " +
          PELORN_LIBRARY_VERSION;
    return nullptr;  // RTLD_NODELETE: it stays mapped, but nothing of it is used
  }
  state.handles[index] = handle;
  return handle;
}

}  // namespace

std::string ServiceModulePath(ServiceModule service) {
  const std::size_t index = IndexOf(service);
  ModuleState& state = State();
  const std::lock_guard guard(state.lock);
  return FolderLocked(state) + "/" + kModuleFiles[index];
}

bool LoadServiceModule(ServiceModule service, std::string* why) {
  const std::size_t index = IndexOf(service);
  ModuleState& state = State();
  const std::lock_guard guard(state.lock);
  std::string reason;
  const bool loaded = LoadLocked(state, index, reason) != nullptr;
  if (why) *why = reason;
  return loaded;
}

void SetServiceModuleFolderForTesting(const std::string& folder) {
  ModuleState& state = State();
  const std::lock_guard guard(state.lock);
  state.folderForTesting = folder;
}

namespace detail {

void* ServiceSymbol(ServiceModule service, const char* name) {
  const std::size_t index = IndexOf(service);
  ModuleState& state = State();
  const std::lock_guard guard(state.lock);
  std::string why;
  void* handle = LoadLocked(state, index, why);
  if (!handle) throw ServiceUnavailable("pelorn: " + why);
  dlerror();
  void* address = dlsym(handle, name);
  if (!address)
    throw ServiceUnavailable("pelorn: the service module " + FolderLocked(state) + "/" +
                             kModuleFiles[index] + " has no " + name);
  return address;
}

}  // namespace detail
}  // namespace pelorn
