#pragma once

#include <functional>
#include <string>

#include "engine/Random.h"
#include "support/Harness.h"

class LimitationManager;
class StatusManager;
class UserInfoManager;
class UserInfo;

// A new player's world for the battle benchmarks: the shipped tables, the record, stat, quest
// and unlock managers in a scene of the given name, a troop of two cards and the leader skills
// open. setUp changes the record and unlocks before the stats are worked out. The shared random
// source is seeded, and the headless battles draw from the world's own source, so every run
// plays the same.
struct BattleBenchWorld {
  test::Harness harness;
  UserInfoManager* records = nullptr;
  StatusManager* status = nullptr;
  LimitationManager* limits = nullptr;
  engine::Random::Source random{1};

  explicit BattleBenchWorld(const std::string& sceneName,
                            const std::function<void(UserInfo&, LimitationManager&)>& setUp = {});
  ~BattleBenchWorld();
};
