#pragma once
// Runs the built pelornctl with the test process's private environment, or a part of a test
// in a child process as another user.
#include <functional>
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

// The user id that permission tests run pelornctl as: tests run as root, for whom no mode
// bit denies anything, so a file without read permission is tried by another user who owns
// the test's tree (GiveTestTreeTo). Without root, the test's own user.
unsigned UnprivilegedUser();
// Makes `uid` the owner of every entry of the test's private tree (links themselves included).
void GiveTestTreeTo(unsigned uid);
// Runs pelornctl as `uid` (its group too), with `args` as they stand.
ProgramResult RunPelornctlAs(unsigned uid, const std::vector<std::string>& args);
// Runs `body` in a child process as `uid` (its group too), with its stdout and stderr caught;
// `body`'s result is the exit status. The child cannot report to GoogleTest, so `body` prints
// what it found and the test checks that.
ProgramResult RunAs(unsigned uid, const std::function<int()>& body);

}  // namespace pelorn::test
