// GoogleTest main of the core test programs: a private environment for the process.
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  pelorn::test::SetUpPrivateEnvironment();
  pelorn::test::ResetBeforeEveryTest();
  int result = RUN_ALL_TESTS();
  pelorn::test::TearDownPrivateEnvironment();
  return result;
}
