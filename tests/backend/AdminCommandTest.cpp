/*
 * Runs the admin command line inside the test process, on the same database file that the
 * fixture's service has open. Commands are judged by exit status and by the text they print, and
 * the first test also asks the service what players would now see. Tests that need a different
 * file, or no file argument, call the command directly instead of going through the helper.
 */
#include <filesystem>
#include <sstream>

#include "BackendFixture.h"

#include "backend/AdminCommand.h"

namespace test {
namespace {

class AdminCommandTest : public BackendFixture {
 protected:
  // Puts the database option in front of the words and hands over the fixture's clock, so that the
  // command and the service agree on the time. Both streams are emptied first, so after a call
  // they hold the output of that command alone.
  int Run(std::vector<std::string> words) {
    words.insert(words.begin(), {"--db", DatabaseFile()});
    out_.str("");
    err_.str("");
    return backend::AdminCommand::Run(words, out_, err_, [this] { return now_; });
  }
  std::ostringstream out_, err_;
};

TEST_F(AdminCommandTest, CommandsChangeWhatTheServiceAnswers) {
  Player p = SignIn();
  ASSERT_EQ(Run({"add-notice", "--message", "점검 안내", "--country", "ko"}), 0) << err_.str();
  ASSERT_EQ(Run({"set-min-version", "--os", "aos", "--version", "2.0"}), 0) << err_.str();
  // Version 1.5 is under the 2.0 just set for aos, so the reply has two entries: the notice, then
  // one with notice_type 1. The service sees both changes without being reopened.
  nlohmann::json notices = Call(
      p, "fun_startCheck",
      {{"userID", p.uid}, {"os", "aos"}, {"version", "1.5"}, {"country", "ko"}, {"server", 1}});
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0]["urentNotice"], "점검 안내");
  EXPECT_EQ(notices[1]["notice_type"], 1);

  ASSERT_EQ(Run({"block", "--user", p.uid, "--reason", "abuse"}), 0) << err_.str();
  ASSERT_EQ(Run({"start-check"}), 0);
  EXPECT_NE(out_.str().find("abuse"), std::string::npos);
  ASSERT_EQ(Run({"maintenance", "on", "--message-en", "Back soon"}), 0) << err_.str();
  nlohmann::json held = Call(
      p, "fun_startCheck",
      {{"userID", p.uid}, {"os", "aos"}, {"version", "2.0"}, {"country", "en"}, {"server", 1}});
  // Maintenance yields a single entry, although the user has been blocked by now. Version 2.0
  // equals the minimum and so is not too old.
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0], (nlohmann::json{{"notice_type", 4}, {"urentNotice", "Back soon"}}));
}

TEST_F(AdminCommandTest, LogsAreListedAsJsonLines) {
  Player p = SignIn();
  service_->AppendLog(p.token, "pearl", {{"type", 1}, {"type_id", 6}, {"count", "20"}});
  service_->AppendLog(p.token, "pearl", {{"type", 2}, {"type_id", 11}, {"count", "5"}});
  // The day is that of the fixture's clock, which stands at noon UTC on 2024-03-07 when the
  // records are appended.
  ASSERT_EQ(Run({"logs", "--kind", "pearl", "--day", "20240307"}), 0) << err_.str();
  std::istringstream lines(out_.str());
  std::string line;
  int count = 0;
  // Parsing line by line proves that a record takes exactly one line: one spread over several
  // would make the parser throw.
  while (std::getline(lines, line)) {
    EXPECT_EQ(nlohmann::json::parse(line)["user_id"], p.uid);
    ++count;
  }
  EXPECT_EQ(count, 2);
}

// Status 2 means that the command line itself is not acceptable, such as an option without its
// value or a count that is no number. Status 1 means that it was understood but the data refused
// it.
TEST_F(AdminCommandTest, BadUsageAndRefusalsHaveTheirOwnExitStatus) {
  EXPECT_EQ(Run({"send-mail", "--user"}), 2);
  EXPECT_EQ(Run({"launch-rockets"}), 2);
  EXPECT_EQ(Run({"maintenance", "sideways"}), 2);
  EXPECT_EQ(Run({"send-mail", "--user", "u", "--item", "ten", "--count", "1"}), 2);
  EXPECT_EQ(Run({"make-coupon", "--code", "C", "--item", "101"}), 2);
  EXPECT_EQ(
      Run({"make-coupon", "--code", "C", "--item", "101", "--count", "1", "--expires", "soon"}), 2);
  EXPECT_EQ(Run({"send-mail", "--user", "nobody", "--item", "101", "--count", "1"}), 1);
  EXPECT_NE(err_.str().find("nobody"), std::string::npos);
  EXPECT_EQ(Run({"make-coupon", "--code", "C", "--item", "101", "--count", "1"}), 0);
  // The same words succeed once and then fail, because the code now exists.
  EXPECT_EQ(Run({"make-coupon", "--code", "C", "--item", "101", "--count", "1"}), 1);
  EXPECT_EQ(Run({"remove-notice", "--id", "99"}), 1);
  // Called without the helper, which would have added the database option.
  std::ostringstream out, err;
  EXPECT_EQ(backend::AdminCommand::Run({"notices"}, out, err), 2);  // no --db
}

TEST_F(AdminCommandTest, EveryBadArgumentIsRefusedWithTheUsage) {
  struct Case {
    std::vector<std::string> words;
    int status;
    // A part of the message expected on the error stream, not the whole of it.
    const char* says;
  };
  const Case cases[] = {
      {{"logs", "--kind", "play", "--day", "garbage"}, 2, "--day must be a day as YYYYMMDD"},
      {{"logs", "--kind", "play", "--day", "20241399"}, 2, "--day must be a day"},
      {{"logs", "--kind", "play", "--limit", "0"}, 2, "--limit must be from 1"},
      {{"logs", "--kind", "gossip"}, 2, "the log kind is one of"},
      {{"send-mail", "--usr", "u", "--item", "101", "--count", "1"}, 2, "send-mail takes no --usr"},
      {{"notices", "all"}, 2, "notices takes no \"all\""},
      {{"maintenance", "on", "now"}, 2, "maintenance takes no \"now\""},
      {{"send-mail", "--user", "u", "--item", "101", "--count", "0"}, 2, "the count must be"},
      {{"remove-config", "--key", "no_such_key"}, 1, "no configuration key \"no_such_key\""},
      {{"unblock", "--user", "nobody"}, 1, "user \"nobody\" is not blocked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + " " + c.words.back());
    EXPECT_EQ(Run(c.words), c.status);
    EXPECT_NE(err_.str().find(c.says), std::string::npos) << err_.str();
    // Compares two truths: the usage text must appear when the status is 2 and must be absent when
    // it is 1.
    EXPECT_EQ(err_.str().find("usage:") != std::string::npos, c.status == 2) << err_.str();
  }
  EXPECT_EQ(Run({"config"}), 0);
  EXPECT_NE(out_.str().find("ios_cheat_ver"), std::string::npos);  // nothing was removed
  EXPECT_EQ(Run({"notices", "--help"}), 0);
  // Searching backwards from position 0 can match just at the start, so the help has to begin with
  // the usage.
  EXPECT_EQ(out_.str().rfind("usage:", 0), 0u);
}

TEST_F(AdminCommandTest, AFileThatDoesNotExistIsOnlyMadeWhenAskedFor) {
  std::string typo = (dir_ / "bakcend.db").string();
  // Streams of its own, because the helper would name the fixture's existing file.
  std::ostringstream out, err;
  EXPECT_EQ(backend::AdminCommand::Run({"--db", typo, "maintenance", "on"}, out, err), 1);
  EXPECT_NE(err.str().find("there is no database file " + typo), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(typo));
  EXPECT_EQ(backend::AdminCommand::Run({"--db", typo, "--create", "maintenance", "on"}, out, err),
            0);
  EXPECT_TRUE(std::filesystem::exists(typo));
  // Once the file exists, it opens without the create option, and the setting made by the earlier
  // command is read back from it.
  EXPECT_EQ(backend::AdminCommand::Run({"--db", typo, "start-check"}, out, err), 0);
  EXPECT_NE(out.str().find("\"active\": true"), std::string::npos);
}

}  // namespace
}  // namespace test
