#pragma once

#include <functional>

#include "battle/rules/stage/StageBattle.h"
#include "player/RulesFixture.h"
#include "support/RecordedSceneCommands.h"

class Raid_TopCanvas;

namespace test {

// The stage battle over the shipped demo data: every table loaded, the record, stat, quest and
// unlock managers of a new player whose troop holds two cards, the boss and leader skills
// unlocked, the random source seeded, and a battle installed that the test steps at 60 fps;
// what it asks of the screens is recorded.
class BattleFixture : public RulesFixture {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Steps until the condition holds or the game seconds run out; true if it held.
  bool RunUntil(const std::function<bool()>& condition, float seconds);
  void Run(float seconds);
  BigInteger Currency(int itemIdx);
  void MakeBossHarmless();
  void MakeBossDeadly();
  // The raid's field on a canvas of its own in place of the stage battle, on a fixed day.
  Raid_TopCanvas* OpenRaidField();
  void MakeBossEndless();

  StageBattle battle;
  // The screens the battle reaches, recorded: the rules run here without them.
  RecordedSceneCommands screens;
};

}  // namespace test
