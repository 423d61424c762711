#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What a headless run ends with: where the player got to and with what.
// Big amounts are decimal text. With the same seed, clock and data two runs
// give the same report, wall seconds aside.
struct AutoPlayReport {
  std::string scene;
  int slot = 0;
  std::string nickname;
  int level = 0;
  std::string gold = "0";
  std::string diamonds = "0";
  int highestStage = 0;
  long long frames = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::vector<std::string> screens;

  // Fills the player's part from the loaded record, if there is one.
  void ReadRecord();
  nlohmann::ordered_json ToJson() const;
  // Written atomically; false with an error when it could not be.
  bool Write(const std::string& path, std::string& error) const;
};
