#include <pelorn/platform/ServiceModule.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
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
// from a folder named by the environment or the user. The loader's own record of where it
// found the library, made absolute when it was loaded: the name it was found by may be
// relative to a working folder the program has left since.
std::string LibraryFolder() {
  Dl_info info{};
  link_map* library = nullptr;
  if (dladdr1(reinterpret_cast<void*>(&ServiceModulePath), &info, reinterpret_cast<void**>(&library),
              RTLD_DL_LINKMAP) == 0 || !library)
    return {};
  char origin[PATH_MAX] = {};
  if (dlinfo(library, RTLD_DI_ORIGIN, origin) != 0 || origin[0] != '/') return {};
  return origin;
}

// Whether a module's folder or file may be trusted: owned by the system or by the user the
// program runs as, and not writable by every user, so that no other user can put code of
// their own there. "" when it may, else why not.
std::string Distrust(const std::string& path, const struct stat& status) {
  if (status.st_uid != 0 && status.st_uid != geteuid()) return path + " belongs to another user";
  if (status.st_mode & S_IWOTH) return path + " is writable by every user";
  return {};
}

// "" when the module at `path` in `folder` may be loaded, else why not. The folder may be
// reached through a link of a trusted owner; the module itself must be a plain file.
std::string UntrustedModule(const std::string& folder, const std::string& path) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return {};  // dlopen tells what is missing
  if (S_ISLNK(status.st_mode)) {
    if (std::string why = Distrust(folder, status); !why.empty()) return why;
    if (stat(folder.c_str(), &status) != 0) return {};
  }
  if (std::string why = Distrust(folder, status); !why.empty()) return why;
  if (lstat(path.c_str(), &status) != 0) return {};
  if (!S_ISREG(status.st_mode)) return path + " is not a plain file";
  return Distrust(path, status);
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
  if (const std::string untrusted = UntrustedModule(folder, path); !untrusted.empty()) {
    why = "the service module " + path + " is not loaded: " + untrusted;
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

bool LoadEveryServiceModule(std::string* why) {
  for (std::size_t index = 0; index < kModuleFiles.size(); ++index)
    if (!LoadServiceModule(static_cast<ServiceModule>(index), why)) return false;
  return true;
}

void SetServiceModuleFolderForTesting(const std::string& folder) {
  ModuleState& state = State();
  const std::lock_guard guard(state.lock);
  state.folderForTesting = folder;
  state.handles.fill(nullptr);  // still mapped (never unloaded), but loaded afresh from `folder`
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
