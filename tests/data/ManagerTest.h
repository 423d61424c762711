#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataSet.h"
#include "data/Fixtures.h"
#include "data/PlayerRecordView.h"
#include "data/QuadraCore.h"
#include "data/QuadraFileReader.h"
#include "data/TableDataManager.h"
#include "data/TableLoadErrors.h"
#include "data/TableReset.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "support/Harness.h"

namespace test {

// A player record view with a chosen tier and troop leader.
class FixedRecord : public PlayerRecordView {
 public:
  FixedRecord(int tier, E_Leader leader) : tier_(tier), leader_(leader) {}
  int userTier() const override { return tier_; }
  E_Leader nowTroopLeader() const override { return leader_; }

 private:
  int tier_;
  E_Leader leader_;
};

// Every data table empty and unloaded, then the table manager created the way the start-up
// scene creates it (the barrier first), over one fixture folder as the built-in data.
class ManagerTest : public ::testing::Test {
 protected:
  ManagerTest() { Reset(); }
  ~ManagerTest() override {
    Reset();
    engine::Files::SetResourcesPath(DataFixtures());
  }

  static void Reset() {
    Tabrel::QX::QuadraCore::Init(std::make_shared<Tabrel::QX::QuadraFileReader>());
    UnloadAllTables();
    Tabrel::QX::TableSetCache::Clear();
    Tabrel::QX::TableLoadErrors::Clear();
    PlayerRecordView::SetCurrent(nullptr);
  }

  // Uses fixtures/<folder> as the built-in resources and builds the scene. The log of the
  // load (a partial fixture fails the tables it leaves out) is dropped.
  TableDataManager& Build(const std::string& folder, const std::string& sceneName = "Tables") {
    engine::Files::SetResourcesPath(DataFixtures() / folder);
    harness.BuildScene(sceneName, [](engine::Scene&) {
      engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
      engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
    });
    harness.ClearLog();
    return *TableDataManager::Instance();
  }

  bool LoggedError(const std::string& text) const {
    for (const auto& line : harness.log())
      if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos)
        return true;
    return false;
  }

  Harness harness;
};

}  // namespace test
