/*
 * Turns a launch command into an argument vector and starts it. The program is added whole and
 * only the parameters are split, so a program path with blanks stays one argument.
 */
#include <pelorn/quick_commands/QuickCommandLaunch.h>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/platform/Launcher.h>
#include <pelorn/quick_commands/QuickCommand.h>

namespace pelorn {

bool QuickCommandArguments(const CQuickCommand& command, std::vector<std::u16string>& argv) {
  argv.clear();
  if (command.m_nType != kFunctionLaunchApp || command.m_strCommand.empty()) return false;
  // Split into a separate vector, so unbalanced quotes leave argv empty.
  std::vector<std::u16string> parameters;
  if (!SplitCommandLine(command.m_strParameter, parameters)) return false;
  argv.push_back(command.m_strCommand);
  argv.insert(argv.end(), parameters.begin(), parameters.end());
  return true;
}

int LaunchQuickCommand(const CQuickCommand& command) {
  std::vector<std::u16string> argv;
  if (!QuickCommandArguments(command, argv)) return 0;
  return StartProgram(argv);
}

}  // namespace pelorn
