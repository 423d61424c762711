#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GrownRecord.h"
#include "core/DateTime.h"
#include "core/InventoryItemInfo.h"
#include "player/UserInfoManager.h"
#include "support/Harness.h"

namespace playertest {

// Puts a row into a row class's map and list (tests fill the tables they
// need instead of loading table files).
template <class Row, class Key>
std::shared_ptr<Row> Put(std::map<Key, std::shared_ptr<Row>>& map,
                         std::vector<std::shared_ptr<Row>>& list, Row row, Key key) {
  auto shared = std::make_shared<Row>(std::move(row));
  map[key] = shared;
  list.push_back(shared);
  return shared;
}

// Empties every table the player tests fill.
void ClearTables();
void AddCommon(int idx, const std::string& key, float value);
// Levels 1 to 8 card slots open at: 1, 1, 5, 10, 15, 20, 25, 30; 3 stat
// points per level.
void AddSlotAndStatRows();
void AddLevel(int level, const std::string& expNeed, std::vector<InventoryItemInfo> rewards = {});
void AddCard(int idx);
void AddTreasure(int idx, int group, int maxLevel);
void AddStore(int idx, int type, const std::string& productId, int limitType, int sellCount,
              std::vector<InventoryItemInfo> package = {});
void AddBattlePass(int idx, int type, int premiumProduct);
void AddBattlePassReward(int idx, int pass, int goal);
void AddStampSlot(int managedIdx, int tierCondition);
void AddQuest(int idx);
void AddMainQuest(int idx, int questIdx);

std::filesystem::path FixturePath(const std::string& name);
std::string ReadFixture(const std::string& name);

// Sets the injectable clock.
void SetNow(const DateTime& now);

// A test world with the record manager in a scene and the tables above.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Init of a slot, with the clock at 2024-06-02 10:00 UTC unless set.
  UserInfoManager::InitResult InitSlot(int slot = 1);
  // True when the slot's file was written since the last call; removes it,
  // so the next call sees only later writes.
  bool TakeWrite(int slot = 1);
  // Steps frames of game time at the current time scale (60 frames a second
  // of unscaled time).
  void StepSeconds(double seconds);
  std::string FileText(int slot = 1) const;
  void WriteFile(const std::filesystem::path& path, const std::string& text) const;

  test::Harness harness;
  UserInfoManager* manager = nullptr;
};

}  // namespace playertest
