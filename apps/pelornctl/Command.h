#pragma once
// The subcommand registry of pelornctl and the helpers its commands share.
#include <functional>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

namespace pelornctl {

// Adds one top-level subcommand (and its own subcommands) to the program.
using CommandSetup = std::function<void(CLI::App& program)>;

// Registers a setup at static initialisation: `static CommandRegistrar r{"paths", setup};`.
// Setups run in name order. One that adds to another command's tree is named after it,
// "COMMAND-part" ("keymap-sheet"): a run naming COMMAND builds only the setups of that name.
struct CommandRegistrar {
  CommandRegistrar(std::string name, CommandSetup setup);
};

// Thrown by a command to end with one line on stderr and an exit status (2: bad input).
class CommandFailure : public std::runtime_error {
 public:
  explicit CommandFailure(const std::string& message, int status = 2)
      : std::runtime_error(message), m_status(status) {}
  int status() const { return m_status; }

 private:
  int m_status;
};

// The exit status the program ends with when no failure was thrown (a command sets 1 for
// "ran, found problems").
void SetExitStatus(int status);
int ExitStatus();

// A problem that does not stop the command (a hive value left out). The program ends with
// one "pelornctl: " line on stderr in all: the warnings, joined, after a failure's own text.
void AddWarning(const std::string& text);

std::string Narrow(const std::u16string& text);
std::u16string Widen(const std::string& text);

// `text` as one line: each control character (a line break, a tab, an escape sequence) as
// \xNN, each C1 control and bidirectional override or isolate as \uNNNN, so a hostile name
// in a message or a listing can neither split, rewrite nor reorder the line.
std::string OneLine(const std::string& text);
// A stored text (a name, label or action) as a field of a listing: UTF-8, on one line.
std::string Shown(const std::u16string& text);
// A file name as a field of a listing: as Shown, and a backslash as two, so that every
// escape in the field is one the listing made.
std::string ShownFileName(const std::u16string& text);

}  // namespace pelornctl
