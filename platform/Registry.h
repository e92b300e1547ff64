#pragma once
// The registry: per-user and machine (policy) hives kept as registry-editor export text.
// The user hive is $XDG_CONFIG_HOME/Quintaro/user.reg (read-write); the machine hive is
// Quintaro/system.reg in the first folder of $XDG_CONFIG_DIRS that has it (read-only).
#include <memory>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

// Hive identifiers (their documented platform values).
using HKEY = unsigned int;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

// Access masks.
inline constexpr unsigned KEY_QUERY_VALUE = 0x0001u;
inline constexpr unsigned KEY_SET_VALUE = 0x0002u;
inline constexpr unsigned KEY_CREATE_SUB_KEY = 0x0004u;
inline constexpr unsigned KEY_READ = 0x20019u;
inline constexpr unsigned KEY_WRITE = 0x20006u;
inline constexpr unsigned KEY_ALL_ACCESS = 0xF003Fu;

// Value types.
inline constexpr unsigned REG_NONE = 0;
inline constexpr unsigned REG_SZ = 1;
inline constexpr unsigned REG_BINARY = 3;
inline constexpr unsigned REG_DWORD = 4;

namespace pelorn { struct RegistryKeyState; }

class PELORN_API CRegistry {
 public:
  CRegistry();
  virtual ~CRegistry();
  CRegistry(const CRegistry&) = delete;
  CRegistry& operator=(const CRegistry&) = delete;

  // Opens `subkey` ("Software\Quintaro\...") of a hive. `create` nonzero creates a missing
  // key (user hive only). The machine hive opens only for reading: an access mask with any
  // write bit fails there. 1 when open.
  int Open(HKEY hive, const std::u16string& subkey, int create = 0,
           unsigned access = KEY_ALL_ACCESS);
  void Close();
  int IsOpen() const;

  // Number value (REG_DWORD), `def` when absent or of another type.
  int GetValue(const std::u16string& name, int def) const;
  // Text value (REG_SZ), `def` when absent or of another type.
  std::u16string GetValue(const std::u16string& name, const std::u16string& def) const;
  std::u16string GetValue(const std::u16string& name, const char16_t* def) const;

  // Writes (at once, atomically, under a lock). 0 when not open for writing.
  int SetValue(const std::u16string& name, int value);
  int SetValue(const std::u16string& name, unsigned int value);
  int SetValue(const std::u16string& name, const std::u16string& text);
  int SetValue(const std::u16string& name, const char16_t* text);
  int SetValue(const std::u16string& name, const void* data, unsigned length);

  // Copies the raw value into buffer. *length in: capacity in bytes; out: the value's size.
  // 0 when absent or when the buffer is too small (then *length tells the size needed);
  // a null buffer asks for the size only. `type` (may be null) receives the REG_ type.
  int QueryValue(const std::u16string& name, void* buffer, unsigned* length,
                 unsigned* type = nullptr) const;
  int DeleteValue(const std::u16string& name);
  // Deletes the subkey (with everything below it) of the open key.
  int DeleteKey(const std::u16string& subkey);

  // The name of the index-th direct subkey / value; 0 when there is no such entry.
  int EnumKey(int index, std::u16string& name) const;
  int EnumValue(int index, std::u16string& name) const;

 private:
  std::unique_ptr<pelorn::RegistryKeyState> m_state;
};

// A CRegistry open on a subkey of the product's key "Software\Quintaro\Pelorn\8" of the
// current user, created when missing.
class PELORN_API CPelornRegistry : public CRegistry {
 public:
  explicit CPelornRegistry(const std::u16string& subkey = u"");
  ~CPelornRegistry() override;
};

namespace pelorn {
// The product's key under which settings and policy live.
PELORN_API std::u16string ProductRegistryKey();  // "Software\Quintaro\Pelorn\8"
// The user's registry folder, $XDG_CONFIG_HOME/Quintaro, when no other user could plant or
// replace files in it (see SafeSettingsFolderOr), else "Quintaro" in the private temp folder;
// empty without a configuration folder. It holds the user hive and the per-user key file.
PELORN_API std::u16string UserRegistryFolder();
// Where the two hives are kept (computed from the environment on every call).
PELORN_API std::u16string UserHivePath();
PELORN_API std::u16string MachineHivePath();
// A read pass: while one lives on a thread, each hive file is looked at (time stamps, or read
// and parsed) once, and later reads of it on that thread in the pass take that answer. A
// reader of many values that belong together (a Load of the options) opens one, so that it
// reads one state of each hive and checks it once. Passes nest; the outermost one ends it.
class PELORN_API HiveReadPass {
 public:
  HiveReadPass();
  ~HiveReadPass();
  HiveReadPass(const HiveReadPass&) = delete;
  HiveReadPass& operator=(const HiveReadPass&) = delete;
};
// What of a hive file cannot be read: nothing when it is missing or read in full; else the
// reason the whole file cannot be read ("it is a FIFO, not a regular file", "line 1: registry
// export header expected"), or one "line N: why; the value is skipped" per line that readers
// leave out. A hive with any such line reads without it and is never written.
PELORN_API std::vector<std::string> HiveReadProblems(const std::u16string& path);
}  // namespace pelorn
