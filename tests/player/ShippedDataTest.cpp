/*
 * Builds the stage scene over the real table files and swaps the record's listener for a counter.
 * SetUp skips the test when the data folder is absent, and TearDown puts the earlier listener
 * back.
 */
#include "ShippedDataTest.h"

#include <filesystem>

#include "data/DataSet.h"
#include "data/Database/CommonData.h"
#include "data/TableDataManager.h"
#include "data/TableReset.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "player/RecordChanges.h"
#include "support/RecordedCalls.h"

namespace playertest {

void ShippedDataTest::SetUp() {
  test::UnloadAllTables();
  std::filesystem::path assets = KINGDOMS_SOURCE_ASSETS;
  if (!std::filesystem::exists(assets / "QXS.Data" / "Database.json"))
    GTEST_SKIP() << "no built-in data in " << assets;
  engine::Files::SetResourcesPath(assets);
  SetNow(DateTime::Utc(2024, 6, 2, 10));
  harness.BuildScene("Stage_v1", [this](engine::Scene&) {
    engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
    engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
    manager = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
  });
  ASSERT_EQ(manager->Init(1), UserInfoManager::InitResult::Created);
  record().user.diaCount = BigInteger(100000);
  RecordedCalls::Instance().Clear();
  previous = RecordChanges::listener();
  // Swapped in only after Init, so the counter misses the changes of creating the slot.
  RecordChanges::SetListener(&saves);
}

void ShippedDataTest::TearDown() {
  // TearDown also runs after a skip, when manager is still null and no listener was replaced.
  if (manager) RecordChanges::SetListener(previous);
  test::UnloadAllTables();
}

void ShippedDataTest::SetCommon(int idx, float value) {
  // The row must exist, since at() throws for an unknown idx.
  Database::CommonData::CommonDataMap.at(idx)->value = value;
}

}  // namespace playertest
