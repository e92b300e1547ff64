#pragma once
// Runs the built pelornctl with the test process's private environment.
#include <string>
#include <vector>

namespace pelorn::test {

struct ProgramResult {
  int status = -1;  // exit status (-1: did not exit normally)
  std::string out;
  std::string err;
};

// Runs pelornctl with `args`, one argument each, as they stand.
ProgramResult RunPelornctl(const std::vector<std::string>& args);

// Runs pelornctl with `shellArgs`, the rest of a command line quoted for /bin/sh.
ProgramResult RunPelornctlLine(const std::string& shellArgs);

}  // namespace pelorn::test
