// Run by `./run fuzz` before the targets: a signed overflow must end this program with an
// error, as it ends a fuzz target. If it returns 0, the fuzz build only prints undefined
// behaviour and carries on, and a run would pass over what it finds.
#include <climits>
#include <cstdio>

int main(int argc, char**) {
  volatile int value = INT_MAX - 1 + argc;  // INT_MAX, not known to the compiler
  value = value + 1;
  std::printf("undefined behaviour went on (%d)\n", value);
  return 0;
}
