#pragma once
// The administrator policy values that Load takes from the registry: the product key of the
// current user, then that of the machine hive, both opened for reading only.
#include <array>
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// Where a policy value in effect came from.
enum class PolicySource {
  Start,        // neither hive set it: the value the record started with
  UserHive,
  MachineHive,
};

enum class PolicyValue {
  SaveConnPassword,
  SaveProxyPassword,
  SaveLastPosition,
  kbishowaspw,
  ForceSaveLogFile,
  ForceSaveLogPath,
};
inline constexpr int kPolicyValueCount = 6;

struct PolicySettings {
  int SaveConnPassword = 1;
  int SaveProxyPassword = 1;
  int SaveLastPosition = 1;
  std::u16string kbishowaspw;
  int ForceSaveLogFile = 0;
  std::u16string ForceSaveLogPath;
  std::array<PolicySource, kPolicyValueCount> source{};  // indexed by PolicyValue
};

// Applies the two policy keys to `values`: the user hive first (SaveConnPassword,
// SaveProxyPassword, SaveLastPosition, kbishowaspw, ForceSaveLogFile, and ForceSaveLogPath
// when the log is forced), then the machine hive, whose values override, except that a log
// forced by the user hive can only be redirected there, not switched off. A key that does not
// open is skipped. Never writes to either hive.
PELORN_API void ApplyPolicyKeys(PolicySettings& values);

// The name of a policy value as the registry holds it.
PELORN_API const char16_t* PolicyValueName(PolicyValue value);
PELORN_API const char16_t* PolicySourceName(PolicySource source);  // "user hive", ...

}  // namespace pelorn
