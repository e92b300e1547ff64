// pelornctl: reads and edits Pelorn's settings files from the command line.
#include <cctype>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <pelorn/platform/ServiceModule.h>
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

namespace {

// The code point of the UTF-8 sequence at `at` of two or three bytes that a terminal would
// act on rather than show: a C1 control (U+0080-U+009F) or a bidirectional override or
// isolate (U+202A-U+202E, U+2066-U+2069), with its length; 0 for anything else.
char32_t ActingCodePoint(const std::string& text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  if (byte(at) == 0xC2 && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F) {
    length = 2;
    return byte(at + 1);
  }
  if (byte(at) == 0xE2 && byte(at + 1) == 0x80 && byte(at + 2) >= 0xAA && byte(at + 2) <= 0xAE) {
    length = 3;
    return 0x2000 + byte(at + 2) - 0x80;
  }
  if (byte(at) == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) >= 0xA6 && byte(at + 2) <= 0xA9) {
    length = 3;
    return 0x2040 + byte(at + 2) - 0x80;
  }
  return 0;
}

}  // namespace

std::string OneLine(const std::string& text) {
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    char escaped[12];
    std::size_t length = 1;
    if (byte < 0x20 || byte == 0x7f) {
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      line += escaped;
    } else if (const char32_t acting = ActingCodePoint(text, at, length)) {
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(acting));
      line += escaped;
    } else {
      line += text[at];
    }
    at += length;
  }
  return line;
}

std::string ShownFileName(const std::u16string& text) {
  std::string name;
  for (const char c : Narrow(text)) name += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return OneLine(name);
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

// Whether the setup registered as `name` builds part of the command `command`: its own, or
// one that adds to it ("keymap-sheet" adds to "keymap").
bool BuildsPartOf(const std::string& name, const std::string& command) {
  return name == command || name.starts_with(command + "-");
}

// Every command's setup, or only those of `only` (the tree a run naming it walks).
void SetUp(CLI::App& program, const std::string& only) {
  program.set_version_flag("--version", "pelornctl " PELORNCTL_VERSION);
  program.require_subcommand(1);
  program.fallthrough(false);
  for (auto& [name, setup] : Commands()) {
    if (only.empty() || BuildsPartOf(name, only)) setup(program);
  }
}

// Whether `word` names a top-level command (rather than a part that adds to one).
bool IsCommand(const std::string& word) {
  if (!Commands().contains(word)) return false;
  for (const auto& entry : Commands()) {
    if (entry.first != word && BuildsPartOf(word, entry.first)) return false;
  }
  return true;
}

// The command a run names in its first argument, when no later word could reach another
// one; empty when the run needs the whole tree (nothing named, help, a version, a typo).
std::string NamedCommand(int argc, char** argv) {
  if (argc < 2 || !IsCommand(argv[1])) return {};
  for (int i = 2; i < argc; ++i) {
    if (Commands().contains(argv[i])) return {};
  }
  return argv[1];
}

// Parses and runs; the exit status. With `rethrowParseErrors`, whatever CLI11 refuses (help
// and version included: they come as exceptions too) is thrown on to the caller instead.
// CLI11 refuses before any command's callback runs, and commands end with CommandFailure.
int Run(CLI::App& program, int argc, char** argv, bool rethrowParseErrors) {
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (rethrowParseErrors) throw;
    if (dynamic_cast<const CLI::CallForHelp*>(&e) || dynamic_cast<const CLI::CallForAllHelp*>(&e) ||
        dynamic_cast<const CLI::CallForVersion*>(&e))
      return program.exit(e);
    std::cerr << "pelornctl: " << OneLine(ParseErrorLine(program, e)) << "\n";
    return 2;
  } catch (const CommandFailure& e) {
    std::cerr << "pelornctl: " << OneLine(FinalLine(e.what())) << "\n";
    return e.status();
  } catch (const pelorn::ServiceUnavailable& e) {
    // A broken installation: the service module the command needs could not be loaded.
    std::cerr << "pelornctl: " << OneLine(FinalLine(e.what())) << "\n";
    return 1;
  }
  const std::string warnings = FinalLine("");
  if (!warnings.empty()) std::cerr << "pelornctl: " << OneLine(warnings) << "\n";
  return ExitStatus();
}

constexpr const char* kDescription =
    "Reads and edits the settings files of the Pelorn terminal client.";

}  // namespace
}  // namespace pelornctl

int main(int argc, char** argv) {
  // Building every command's options costs more than most commands' own work, so a run that
  // names its command builds only that one. Whatever that tree refuses is parsed again against
  // the whole program, so help, messages and exit statuses are the whole program's.
  if (const std::string only = pelornctl::NamedCommand(argc, argv); !only.empty()) {
    CLI::App program{pelornctl::kDescription, "pelornctl"};
    pelornctl::SetUp(program, only);
    try {
      return pelornctl::Run(program, argc, argv, true);
    } catch (const CLI::ParseError&) {
      // The whole tree below.
    }
  }
  CLI::App program{pelornctl::kDescription, "pelornctl"};
  pelornctl::SetUp(program, {});
  return pelornctl::Run(program, argc, argv, false);
}
