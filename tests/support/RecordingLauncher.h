#pragma once
// Records what the launcher would start instead of starting it, while it lives.
#include <string>
#include <vector>

#include <pelorn/platform/Launcher.h>

namespace pelorn::test {
struct RecordingLauncher {
  std::vector<std::vector<std::u16string>> started;  // each program's argument vector
  RecordingLauncher() {
    pelorn::SetLaunchHandler([this](const std::vector<std::u16string>& argv, const std::u16string&) {
      started.push_back(argv);
      return 1;
    });
  }
  ~RecordingLauncher() { pelorn::SetLaunchHandler({}); }
  RecordingLauncher(const RecordingLauncher&) = delete;
  RecordingLauncher& operator=(const RecordingLauncher&) = delete;
};
}  // namespace pelorn::test
