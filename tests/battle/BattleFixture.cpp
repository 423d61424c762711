/*
 * Sets up and clears away the world in which battle tests run: the shipped tables, a player record
 * with two cards in its troop, and a stage battle that moves only when a test steps it. SetUp
 * fills the tables and the record before it installs the battle, and TearDown unlinks the battle
 * before it clears the table cache. The boss helpers write straight into the loaded enemy rows,
 * which tests and rules share, so an edit stays until the tables are loaded again.
 */
#include "battle/BattleFixture.h"

#include "battle/views/modes/Raid_TopCanvas.h"
#include "data/AllTables.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "player/CardInfo.h"
#include "player/E_Currency.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"

namespace test {

void BattleFixture::SetUp() {
  engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
  Tabrel::QX::TableSetCache::Clear();
  for (const AllTables::Entry& table : AllTables::List()) table.load(true);
  BuildManagers("Stage_v1");
  engine::GameObject::Create("Tables")->AddComponent<TableDataManager>();
  // A fixed seed makes the draws of a test repeat from run to run.
  engine::Random::Seed(7);
  UserInfo& info = record();
  info.inventory.cards.emplace_back(1, 1, 0);
  info.inventory.cards.emplace_back(4, 1, 0);
  info.inventory.GetNowTroop().slots[0] = 1;
  info.inventory.GetNowTroop().slots[1] = 4;
  limits->Refresh();
  limits->boss = true;
  limits->leaderSkill = true;
  status->UpdateStatus();
  screens.Install();
  battle.Install();
  // Drops what the setup itself logged, so a test that searches the log finds only its own lines.
  harness.ClearLog();
}

void BattleFixture::TearDown() {
  battle.Uninstall();
  Tabrel::QX::TableSetCache::Clear();
}

// The condition is checked before each step and once more after the last, so one that already
// holds costs no step. Three seconds come to about 180 steps.
bool BattleFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
  const int frames = static_cast<int>(seconds / kStep);
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    battle.Step(kStep);
  }
  return condition();
}

void BattleFixture::Run(float seconds) {
  RunUntil([] { return false; }, seconds);
}

BigInteger BattleFixture::Currency(int itemIdx) {
  UserInfo& info = record();
  if (itemIdx == 901) return info.user.totalExp;
  std::string digits;
  // The text form groups its digits with commas, which are taken out before parsing: "1,200"
  // becomes 1200.
  for (char c : info.user.GetString(static_cast<E_Currency>(itemIdx)))
    if (c != ',') digits += c;
  return BigInteger::Parse(digits);
}

void BattleFixture::MakeBossHarmless() {
  for (auto& row : DatabaseStage::EnemyData::EnemyDataList)
    if (row->rank == 2) row->atk = "0";
}

Raid_TopCanvas* BattleFixture::OpenRaidField() {
  battle.Uninstall();
  // TearDown does not undo this fixed day, so the calling test returns to the system clock itself.
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ModeCanvas", 0);
  return ScreenBuilder::Make<Raid_TopCanvas>(canvas, "Raid_TopCanvas");
}

void BattleFixture::MakeBossDeadly() {
  for (auto& row : DatabaseStage::EnemyData::EnemyDataList)
    if (row->rank == 2) {
      row->atk = "1000000000000";
      row->hp = "1000000000000";
    }
}

void BattleFixture::MakeBossEndless() {
  for (auto& row : DatabaseStage::EnemyData::EnemyDataList)
    if (row->rank == 2) {
      row->atk = "0";
      row->hp = "1000000000000000";
    }
}

}  // namespace test
