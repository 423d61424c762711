// The data tools answer --help and --version with exit status 0 and refuse
// what they do not know with 2.

#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

TEST(ProgramsTest, EveryToolAnswersHelpAndVersion) {
  struct Tool {
    const char* path;
    const char* name;
    const char* command = nullptr;  // a command word that also answers --help
  };
  const Tool tools[] = {
      {KINGDOMS_BALANCE_PROGRAM, "kingdoms-balance"},
      {KINGDOMS_DEMO_DATA_PROGRAM, "kingdoms-demo-data"},
      {KINGDOMS_LAYERING_PROGRAM, "kingdoms-layering"},
      {KINGDOMS_SHEETS_PROGRAM, "kingdoms-sheets", "serve"},
  };
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.name);
    test::ProgramRun help = test::ProgramRun::Of(tool.path, "--help");
    EXPECT_EQ(help.status, 0) << help.output;
    EXPECT_EQ(help.output.rfind(std::string("usage: ") + tool.name, 0), 0u) << help.output;
    test::ProgramRun version = test::ProgramRun::Of(tool.path, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string(tool.name) + " 0.1.0\n");
    EXPECT_EQ(test::ProgramRun::Of(tool.path, "--frobnicate a b").status, 2);
    if (tool.command) {
      test::ProgramRun commandHelp =
          test::ProgramRun::Of(tool.path, std::string(tool.command) + " --help");
      EXPECT_EQ(commandHelp.status, 0) << commandHelp.output;
      EXPECT_EQ(commandHelp.output.rfind(std::string("usage: ") + tool.name, 0), 0u)
          << commandHelp.output;
    }
  }
}

}  // namespace

namespace {

// The balance tool's play of the stage rules needs no scene of the game and repeats exactly
// for a seed; a bad number of minutes is refused.
TEST(ProgramsTest, TheBalancePlayRepeatsForItsSeed) {
  const test::ProgramRun first = test::ProgramRun::Of(KINGDOMS_BALANCE_PROGRAM, "--play 1 --seed 3");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("highest stage "), std::string::npos) << first.output;
  const test::ProgramRun second =
      test::ProgramRun::Of(KINGDOMS_BALANCE_PROGRAM, "--play 1 --seed 3");
  EXPECT_EQ(second.output, first.output);
  for (const char* bad : {"--play 0", "--play x", "--play -2", "--play 1 --seed 1.5"})
    EXPECT_EQ(test::ProgramRun::Of(KINGDOMS_BALANCE_PROGRAM, bad).status, 2) << bad;
}

}  // namespace
