// pelornctl: reads and edits Pelorn's settings files from the command line.
#include <cctype>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <pelorn/platform/Text.h>

#include "Command.h"

namespace pelornctl {
namespace {

std::map<std::string, CommandSetup>& Commands() {
  static std::map<std::string, CommandSetup> commands;
  return commands;
}

int g_exitStatus = 0;
std::string g_warnings;

// The one stderr line: `failure` (may be empty) followed by the warnings.
std::string FinalLine(std::string failure) {
  if (!g_warnings.empty()) failure += (failure.empty() ? "" : "; ") + g_warnings;
  return failure;
}

}  // namespace

CommandRegistrar::CommandRegistrar(std::string name, CommandSetup setup) {
  Commands().emplace(std::move(name), std::move(setup));
}

void SetExitStatus(int status) { g_exitStatus = status; }
int ExitStatus() { return g_exitStatus; }

void AddWarning(const std::string& text) {
  if (!g_warnings.empty()) g_warnings += "; ";
  g_warnings += text;
}

std::string Narrow(const std::u16string& text) { return pelorn::ToUtf8(text); }
std::u16string Widen(const std::string& text) { return pelorn::FromUtf8(text); }

std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      line += escaped;
    } else {
      line += c;
    }
  }
  return line;
}

std::string Shown(const std::u16string& text) { return OneLine(Narrow(text)); }

namespace {

// The one line for an argument CLI11 refused. A word where a command was expected reaches
// CLI11 as "a subcommand is required"; name the word (and the commands before it) instead.
std::string ParseErrorLine(const CLI::App& program, const CLI::ParseError& error) {
  std::string chain;
  const CLI::App* deepest = &program;
  for (auto subs = program.get_subcommands(); !subs.empty(); subs = subs.front()->get_subcommands()) {
    deepest = subs.front();
    chain += deepest->get_name() + " ";
  }
  const std::string help = chain.empty() ? "--help" : "'pelornctl " + chain + "--help'";
  const std::vector<std::string> left = deepest->remaining();
  if (deepest->get_require_subcommand_min() > 0 && deepest->get_subcommands().empty() &&
      !left.empty()) {
    const std::string& word = left.front();
    if (word.size() > 1 && word[0] == '-')
      return "unknown option '" + word + "' (see " + help + ")";
    return "unknown command '" + chain + word + "' (see " + help + ")";
  }
  // "--foo" where a value was due: CLI11 takes it for an option and misses the value.
  if (dynamic_cast<const CLI::RequiredError*>(&error) && !left.empty() && left.front().size() > 1 &&
      left.front()[0] == '-') {
    return "unknown option '" + left.front() + "' (a value that starts with - goes after --; see " +
           help + ")";
  }
  // CLI11 starts its sentences with a capital; ours do not (an argument name like KEY stays).
  std::string text = error.what();
  if (text.size() > 1 && std::islower(static_cast<unsigned char>(text[1])))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text + " (see " + help + ")";
}

}  // namespace
}  // namespace pelornctl

int main(int argc, char** argv) {
  CLI::App program{"Reads and edits the settings files of the Pelorn terminal client.",
                   "pelornctl"};
  program.set_version_flag("--version", "pelornctl " PELORNCTL_VERSION);
  program.require_subcommand(1);
  program.fallthrough(false);
  for (auto& [name, setup] : pelornctl::Commands()) setup(program);
  try {
    program.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return program.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return program.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return program.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "pelornctl: " << pelornctl::OneLine(pelornctl::ParseErrorLine(program, e)) << "\n";
    return 2;
  } catch (const pelornctl::CommandFailure& e) {
    std::cerr << "pelornctl: " << pelornctl::OneLine(pelornctl::FinalLine(e.what())) << "\n";
    return e.status();
  }
  const std::string warnings = pelornctl::FinalLine("");
  if (!warnings.empty()) std::cerr << "pelornctl: " << pelornctl::OneLine(warnings) << "\n";
  return pelornctl::ExitStatus();
}
