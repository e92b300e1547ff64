// A program outside the tree that links the installed widgets library.
#include <pelorn/PelornUi.h>

int main() { return 0; }
