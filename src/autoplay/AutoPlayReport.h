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
  // The main-quest step the player stands at: the features open by step.
  int mainQuestStep = 0;
  long long frames = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::vector<std::string> screens;
  // The stage battle's part.
  int stagesCleared = 0;
  int failures = 0;
  int kills = 0;
  std::string exp = "0";
  std::string attackPower = "0";
  // One entry a game minute: where the player stood then.
  struct Minute {
    int minute = 0;
    int stage = 0;
    int level = 0;
    int mainQuestStep = 0;
    std::string gold = "0";
    std::string attackPower = "0";
  };
  std::vector<Minute> minutes;

  // The battle's counters and the player's power, when the stage battle runs.
  void ReadBattle();
  // Where the player stands now, as one minute's entry.
  static Minute Sample(int minute);

  // Fills the player's part from the loaded record, if there is one.
  void ReadRecord();
  nlohmann::ordered_json ToJson() const;
  // Written atomically; false with an error when it could not be.
  bool Write(const std::string& path, std::string& error) const;
};
