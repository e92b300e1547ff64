// A launch application command starts its program with an argument vector: quotes group,
// and shell characters in a path or parameter stay plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pelorn/platform/Launcher.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandLaunch.h>

namespace {

// Builds a record of type 3, the kind that LaunchQuickCommand starts.
CQuickCommand Launch(const char16_t* program, const char16_t* parameter) {
  CQuickCommand command;
  command.m_nType = 3;
  command.m_strCommand = program;
  command.m_strParameter = parameter;
  return command;
}

using Argv = std::vector<std::u16string>;

}  // namespace

TEST(QuickCommandLaunch, StartsTheProgramWithItsParametersAsSeparateArguments) {
  std::vector<Argv> started;
  // The handler stands in for starting a process: it records the argument vector and reports
  // success, so none of the listed programs runs.
  pelorn::SetLaunchHandler([&started](const Argv& argv, const std::u16string&) {
    started.push_back(argv);
    return 1;
  });
  struct Case {
    const char16_t* program;
    const char16_t* parameter;
    Argv argv;
  } cases[] = {
      {u"/usr/bin/htop", u"-d 5", {u"/usr/bin/htop", u"-d", u"5"}},
      {u"/opt/my tools/run", u"\"two words\" 'x y'", {u"/opt/my tools/run", u"two words", u"x y"}},
      {u"/usr/bin/echo",
       u"; rm -rf ~ $(id) `id` | cat",
       {u"/usr/bin/echo", u";", u"rm", u"-rf", u"~", u"$(id)", u"`id`", u"|", u"cat"}},
      {u"/usr/bin/true", u"", {u"/usr/bin/true"}},
  };
  for (const Case& c : cases) EXPECT_EQ(pelorn::LaunchQuickCommand(Launch(c.program, c.parameter)), 1);
  // An empty handler takes the lambda out before the vector it refers to goes out of scope.
  pelorn::SetLaunchHandler({});
  // The sizes must match before the loop, which uses one index for both arrays.
  ASSERT_EQ(started.size(), std::size(cases));
  for (size_t i = 0; i < started.size(); ++i) EXPECT_EQ(started[i], cases[i].argv) << i;
}

TEST(QuickCommandLaunch, OtherKindsAnEmptyProgramAndUnbalancedQuotesStartNothing) {
  int starts = 0;
  // The comma expression counts the call but returns 1, so a result of 0 below cannot have come
  // from the handler.
  pelorn::SetLaunchHandler([&starts](const Argv&, const std::u16string&) { return ++starts, 1; });
  CQuickCommand script = Launch(u"/s.py", u"");
  // A filled script path does not help: type 2 has no argument vector here.
  script.m_nType = 2;
  script.m_strScriptPath = u"/s.py";
  for (const CQuickCommand& command : {script, Launch(u"", u"-v"), Launch(u"/usr/bin/htop", u"\"open")}) {
    // The vector starts non-empty to show that a refusal also clears it, so a caller cannot pick
    // up arguments from an earlier command.
    Argv argv{u"left over"};
    EXPECT_FALSE(pelorn::QuickCommandArguments(command, argv));
    EXPECT_TRUE(argv.empty());
    EXPECT_EQ(pelorn::LaunchQuickCommand(command), 0);
  }
  pelorn::SetLaunchHandler({});
  EXPECT_EQ(starts, 0);
}
