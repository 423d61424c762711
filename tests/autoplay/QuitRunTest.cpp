// The game program's ways out, run as a child of the test: SIGTERM and SIGINT end a headless
// hour or a long frame run at once through the clean quit (the final save, the report), and a
// back end that takes connections and never answers costs no more than the quit deadline.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AutoplayRun.h"
#include "support/ChildProgram.h"
#include "support/Harness.h"
#include "support/SilentServer.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long the game may take from the signal to its exit; the sanitizers' own checks at exit
// take a while of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr auto kSignalExit = 3000ms;
#else
constexpr auto kSignalExit = 1000ms;
#endif

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::vector<std::string> Arguments(const fs::path& dir, const std::string& options) {
  fs::create_directories(dir / "data");
  std::vector<std::string> args = Words("--headless " + options);
  for (const std::string& more : {std::string("--data-dir"), (dir / "data").string()})
    args.push_back(more);
  return args;
}

TEST(QuitRunTest, ASignalEndsARunAtOnceThroughTheCleanQuit) {
  struct Case {
    const char* options;
    int signal;
    const char* running;  // printed once the run is under way
  };
  const Case cases[] = {
      {"--autoplay --minutes 60 --seed 3", SIGTERM, "minute 1:"},
      {"--autoplay --minutes 60 --seed 3", SIGINT, "minute 1:"},
      {"--frames 100000000", SIGTERM, "kingdoms "},
      {"--frames 100000000", SIGINT, "kingdoms "},
  };
  Harness harness;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.options) + ", signal " + std::to_string(c.signal));
    fs::path dir = harness.dataDir() / std::to_string(++n);
    std::vector<std::string> args = Arguments(dir, c.options);
    bool autoplay = std::string(c.options).find("--autoplay") != std::string::npos;
    if (autoplay) {
      args.push_back("--report");
      args.push_back((dir / "report.json").string());
    }
    ChildProgram game(KINGDOMS_GAME_BINARY, args, (dir / "out.txt").string());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.WaitForOutput(c.running, 60s)) << game.output();
    auto signalled = Clock::now();
    auto signalledFile = fs::file_time_type::clock::now();
    game.Signal(c.signal);
    std::optional<int> status = game.WaitExit(kSignalExit);
    ASSERT_TRUE(status) << "still running " << kSignalExit.count() << " ms after the signal";
    EXPECT_EQ(*status, 0) << game.output();
    EXPECT_LT(Clock::now() - signalled, kSignalExit);
    EXPECT_NE(game.output().find("quit requested"), std::string::npos) << game.output();
    if (!autoplay) continue;
    // The report tells what was played, cut short.
    nlohmann::json report = ReadReport(dir);
    ASSERT_TRUE(report.is_object()) << game.output();
    EXPECT_GE(report["frames"].get<long long>(), 3600);
    EXPECT_LT(report["frames"].get<long long>(), 60 * 60 * 60);
    // The final save was written after the signal.
    fs::path save = dir / "data" / "userinfo_server1.json";
    ASSERT_TRUE(fs::exists(save));
    EXPECT_GE(fs::last_write_time(save), signalledFile - 50ms);
  }
}

TEST(QuitRunTest, ABackEndThatNeverAnswersCostsNoMoreThanTheQuitDeadline) {
  struct Case {
    const char* options;
    std::chrono::seconds limit;
  };
  const Case cases[] = {
      {"--frames 600", 15s},
      // Two game minutes of the headless player: it waits on the back end only a little.
      {"--autoplay --minutes 2", 30s},
  };
  SilentServer server;
  ASSERT_GT(server.port(), 0);
  Harness harness;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    fs::path dir = harness.dataDir() / std::to_string(++n);
    std::vector<std::string> args =
        Arguments(dir, std::string(c.options) + " --backend " + server.origin());
    auto start = Clock::now();
    ChildProgram game(KINGDOMS_GAME_BINARY, args, (dir / "out.txt").string());
    ASSERT_TRUE(game.started());
    std::optional<int> status = game.WaitExit(c.limit);
    ASSERT_TRUE(status) << "still running after " << c.limit.count() << " s\n" << game.output();
    EXPECT_EQ(*status, 0) << game.output();
    EXPECT_LT(Clock::now() - start, c.limit);
  }
}

}  // namespace
}  // namespace test
