// pelornctl: reads and edits Pelorn's settings files from the command line.
#include <iostream>
#include <map>

#include <pelorn/platform/Text.h>

#include "Command.h"

namespace pelornctl {
namespace {

std::map<std::string, CommandSetup>& Commands() {
  static std::map<std::string, CommandSetup> commands;
  return commands;
}

int g_exitStatus = 0;

}  // namespace

CommandRegistrar::CommandRegistrar(std::string name, CommandSetup setup) {
  Commands().emplace(std::move(name), std::move(setup));
}

void SetExitStatus(int status) { g_exitStatus = status; }
int ExitStatus() { return g_exitStatus; }

std::string Narrow(const std::u16string& text) { return pelorn::ToUtf8(text); }
std::u16string Widen(const std::string& text) { return pelorn::FromUtf8(text); }

}  // namespace pelornctl

int main(int argc, char** argv) {
  CLI::App program{"Reads and edits the settings files of the Pelorn terminal client.",
                   "pelornctl"};
  program.require_subcommand(1);
  program.fallthrough(false);
  for (auto& [name, setup] : pelornctl::Commands()) setup(program);
  try {
    program.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return program.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return program.exit(e);
  } catch (const CLI::ParseError& e) {
    // A first word that names no command reaches CLI11 as "a subcommand is required";
    // say what was wrong instead.
    if (argc > 1 && argv[1][0] != '-' && program.get_subcommands().empty()) {
      std::cerr << "pelornctl: unknown command '" << argv[1] << "' (see --help)\n";
      return 2;
    }
    std::cerr << "pelornctl: " << e.what() << " (see --help)\n";
    return 2;
  } catch (const pelornctl::CommandFailure& e) {
    std::cerr << "pelornctl: " << e.what() << "\n";
    return e.status();
  }
  return pelornctl::ExitStatus();
}
