/*
 * Builds the shell command for a headless run, waits for it to finish and reads back the JSON
 * report it leaves in the run's folder.
 */
#include "AutoplayRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace test {

std::string AutoplayCommand(const std::filesystem::path& dir, const std::string& options) {
  std::filesystem::create_directories(dir / "data");
  return std::string(KINGDOMS_GAME_BINARY) + " --headless --autoplay " + options +
         " --data-dir " + (dir / "data").string() + " --report " +
         (dir / "report.json").string() + " > " + (dir / "out.txt").string() + " 2>&1";
}

nlohmann::json ReadReport(const std::filesystem::path& dir) {
  std::ifstream in(dir / "report.json");
  if (!in) return nullptr;
  // A malformed report gives a discarded value, not an exception, so callers should test
  // is_object.
  return nlohmann::json::parse(in, nullptr, false);
}

long long Counter(const nlohmann::json& report, const char* group, const char* key) {
  // Indexing a const object with an absent key is undefined, so contains has to come first.
  if (!report.contains(group) || !report[group].contains(key)) return 0;
  return report[group][key].get<long long>();
}

nlohmann::json RunAutoplay(const std::filesystem::path& dir, const std::string& options) {
  std::string command = AutoplayCommand(dir, options);
  // EXPECT lets the report be read even after a failed run.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadReport(dir);
}

}  // namespace test
