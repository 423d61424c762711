// The kingdoms-backend program's command line: help, version, bad usage,
// refusals, and a port that another server holds.

#include <memory>
#include <stdexcept>
#include <string>

#include "BackendFixture.h"
#include "support/ProgramRun.h"

#include "backend/HttpServer.h"
#include "backend/ServeLock.h"

namespace test {
namespace {

using Outcome = ProgramRun;

Outcome RunProgram(const std::string& arguments) {
  // The program's path is a macro set by the build, so the tests run the real executable as a
  // separate process.
  return ProgramRun::Of(KINGDOMS_BACKEND_PROGRAM, arguments);
}

class ProgramTest : public BackendFixture {};

TEST_F(ProgramTest, HelpVersionAndBadUsage) {
  std::string db = DatabaseFile();
  // Only the path is made, not the file, so that the admin command meets a missing database.
  std::string missing = (dir_ / "typo.db").string();
  struct Case {
    std::string arguments;
    int status;
    const char* says;
  };
  // Status 0 is for help and version, 2 for a command line that cannot be understood, and 1 for a
  // well-formed command that cannot be carried out. Help wins over the other options given with
  // it.
  const Case cases[] = {
      {"--help", 0, "usage:"},
      {"--version", 0, "kingdoms-backend 0.1.0"},
      {"serve --help", 0, "--max-streams-per-user"},
      {"serve --db " + db + " --help", 0, "usage:"},
      {"admin --help", 0, "send-mail"},
      {"", 2, "usage:"},
      {"frobnicate", 2, "unknown command frobnicate"},
      {"serve", 2, "serve needs --db FILE"},
      {"serve --db " + db + " --port 99999", 2, "--port must be a whole number from 0 to 65535"},
      {"serve --db " + db + " --max-streams lots", 2, "--max-streams must be a whole number"},
      {"serve --db " + db + " --color blue", 2, "unknown option --color"},
      {"admin --db " + missing + " maintenance on", 1, "there is no database file"},
      {"admin --db " + db + " logs --kind play --day garbage", 2, "--day must be a day"},
      {"admin --db " + db + " remove-config --key nothing", 1, "no configuration key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    Outcome outcome = RunProgram(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << outcome.output;
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
  }
  // A mistyped path must be refused without creating an empty database there.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ProgramTest, ServingOnAPortInUseFails) {
  backend::HttpServer holder(*service_, {});
  // Port 0 lets the system choose a free port, and Bind returns the one chosen.
  int port = holder.Bind("127.0.0.1", 0);
  ASSERT_GT(port, 0);
  holder.Start();
  // A database file of its own keeps the lock on the fixture's file out of it, so the port is the
  // only reason to fail.
  Outcome outcome =
      RunProgram("serve --db " + (dir_ / "other.db").string() + " --port " + std::to_string(port));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("port " + std::to_string(port) + " is in use"), std::string::npos)
      << outcome.output;
}

// A second server would not learn of the first one's sign-outs.
TEST_F(ProgramTest, AFileServedByAnotherProcessIsRefused) {
  // The lock lasts as long as this object, so it is still held while the program runs below.
  backend::ServeLock first(DatabaseFile());
  EXPECT_THROW(backend::ServeLock second(DatabaseFile()), std::runtime_error);
  // With port 0 no port can be in use, which leaves the lock as the cause of the failure.
  Outcome outcome = RunProgram("serve --db " + DatabaseFile() + " --port 0");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("is served by another process"), std::string::npos)
      << outcome.output;
  // The admin commands still work beside it.
  EXPECT_EQ(RunProgram("admin --db " + DatabaseFile() + " config").status, 0);
}

// The server keeps its signed-in users in memory; a block made by the admin
// command from another process must still reach the next start check.
TEST_F(ProgramTest, ABlockFromTheAdminCommandReachesASignedInPlayerAtOnce) {
  Player player = SignIn();
  auto check = [&] {
    return Call(player, "fun_startCheck",
                {{"userID", player.uid},
                 {"os", "aos"},
                 {"version", "1.0.0"},
                 {"country", "ko"},
                 {"server", 1}});
  };
  // This first check passes while the player is signed in and not blocked, so a later notice can
  // only come from the command.
  ASSERT_TRUE(check().empty());
  struct Step {
    std::string command;
    std::size_t notices;
  };
  // The order matters: the second step lifts the block made by the first.
  const Step steps[] = {{"block --user " + player.uid + " --reason cheating", 1},
                        {"unblock --user " + player.uid, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.command);
    Outcome outcome = RunProgram("admin --db " + DatabaseFile() + " " + step.command);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // The same token is used without a new sign-in or a restart, so the running service itself
    // must notice the change.
    nlohmann::json notices = check();
    ASSERT_EQ(notices.size(), step.notices) << notices.dump();
    if (step.notices) {
      EXPECT_EQ(notices[0]["notice_type"], 2);
    }
  }
}

}  // namespace
}  // namespace test
