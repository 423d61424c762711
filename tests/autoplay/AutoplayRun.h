#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace test {

// The game program run headless as the headless player, in a folder of its own: its data under
// dir/data, its report at dir/report.json, its output in dir/out.txt. The options give the
// minutes, seed, clock and whatever else the test asks.
std::string AutoplayCommand(const std::filesystem::path& dir, const std::string& options);
// The report of such a run, or null when there is none.
nlohmann::json ReadReport(const std::filesystem::path& dir);
// A report's counter group.key (the tasks' "actions", "bought" ...), 0 when absent.
long long Counter(const nlohmann::json& report, const char* group, const char* key);
// Runs the command, expecting success, and reads its report.
nlohmann::json RunAutoplay(const std::filesystem::path& dir, const std::string& options);

}  // namespace test
