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

ProgramResult RunPelornctl(const std::vector<std::string>& args);

}  // namespace pelorn::test
