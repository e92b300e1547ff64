// pelornctl policy: the six administrator policy values in effect and the hive each came from.
#include <iostream>

#include "Command.h"
#include "HiveCheck.h"
#include "OptionReport.h"

namespace {

void PrintPolicy() {
  pelornctl::ReportUnreadableHives();
  for (const pelornctl::PolicyLine& line : pelornctl::PolicyLines(pelornctl::LoadedRecord()))
    std::cout << line.name << ": " << line.value << " (" << line.source << ")\n";
}

const pelornctl::CommandRegistrar kRegistrar{"policy", [](CLI::App& program) {
  auto* command = program.add_subcommand(
      "policy", "Print the policy values in effect and the registry hive each came from");
  command->callback(PrintPolicy);
}};

}  // namespace
