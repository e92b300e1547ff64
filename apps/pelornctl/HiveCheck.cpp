/*
 * Checks the machine and user hives in turn and queues at most one warning for each, which main
 * prints once the command has ended.
 */
#include "HiveCheck.h"

#include <string>

#include <pelorn/platform/Registry.h>

#include "Command.h"

namespace pelornctl {

void ReportUnreadableHives() {
  const struct {
    std::u16string path;
    bool policy;
  } hives[] = {{pelorn::MachineHivePath(), true}, {pelorn::UserHivePath(), false}};
  for (const auto& hive : hives) {
    if (hive.path.empty()) continue;
    const std::vector<std::string> problems = pelorn::HiveReadProblems(hive.path);
    if (problems.empty()) continue;
    std::string line = Narrow(hive.path) + ": " + problems.front();
    // Three problems give the first one followed by "(and 2 more)", keeping the warning short.
    if (problems.size() > 1) line += " (and " + std::to_string(problems.size() - 1) + " more)";
    AddWarning(line);
    if (hive.policy) SetExitStatus(1);
  }
}

}  // namespace pelornctl
