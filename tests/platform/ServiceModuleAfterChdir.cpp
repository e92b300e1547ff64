// A program that leaves its working folder and then loads a service module: the module must
// still come from beside the library, also when the loader found the library by a relative
// name (LD_LIBRARY_PATH=.). Exit status 0 when it loads, else 1 with the reason.
#include <unistd.h>

#include <cstdio>
#include <string>

#include <pelorn/platform/ServiceModule.h>

int main() {
  if (chdir("/") != 0) return 2;
  std::string why;
  if (!pelorn::LoadServiceModule(pelorn::ServiceModule::kPcre2, &why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
  }
  std::printf("%s\n", pelorn::ServiceModulePath(pelorn::ServiceModule::kPcre2).c_str());
  return 0;
}
