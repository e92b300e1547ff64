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
// Why `uid` cannot reach the test's tree, "" when it can (or is this process's user). A test
// that runs a part as that user skips with this reason.
std::string TestTreeOutOfReach(unsigned uid);
// Why `uid` cannot run pelornctl on the test's tree, "" when it can. That user runs a copy of
// the program (and of the libraries it could not read in the build tree) in a folder every
// user may read, since the build tree may lie in a folder closed to others. A test that runs
// pelornctl as that user skips with this reason.
std::string PelornctlOutOfReach(unsigned uid);
// Removes the copies of pelornctl (see PelornctlOutOfReach) that this user's test processes
// left when they ended without removing them (crashed, killed); done before each new copy.
void RemoveProgramCopiesOfEndedProcesses();
// Runs pelornctl as `uid` (its group too), with `args` as they stand; as another user than this
// process's, the copy, working in the test's tree. Where `uid` cannot run it: status 127 and
// the reason on stderr.
ProgramResult RunPelornctlAs(unsigned uid, const std::vector<std::string>& args);
// Runs `body` in a child process as `uid` (its group too; in the test's tree where the test
// gave it to `uid`, else in "/"), with its stdout and stderr caught;
// `body`'s result is the exit status. The child cannot report to GoogleTest, so `body` prints
// what it found and the test checks that.
ProgramResult RunAs(unsigned uid, const std::function<int()>& body);

}  // namespace pelorn::test
