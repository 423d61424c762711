#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseTraining/GrowthData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "player/LimitationManager.h"
#include "player/QuestManager.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "support/Harness.h"

// Test rows name only the columns a case needs; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace test {

// A headless world for the stat, quest and unlock rules: every table these rules read emptied
// (each test adds the rows it needs), one scene object holding the record manager with a new
// record and the stat, quest and unlock managers.
class RulesFixture : public ::testing::Test {
 protected:
  RulesFixture();
  ~RulesFixture() override;

  // Builds the managers in a scene of that name (the unlock look changes only in "Stage_v1").
  void BuildManagers(const std::string& sceneName = "Rules");

  UserInfo& record() { return *records->userInfo(); }

  // Rows, keyed by their first column.
  static void Add(const Database::StatusData& row);
  static void Add(const DatabaseCard::CardData& row);
  static void Add(const DatabaseCard::CollectionData& row);
  static void Add(const DatabaseEquipment::EquipmentCollectionData& row);
  static void Add(const DatabaseEquipment::WeaponLevelData& row);
  static void Add(const DatabaseEquipment::HorseLevelData& row);
  static void Add(const DatabaseGacha::StampAbilityData& row);
  static void Add(const DatabaseQuest::DailyQuest& row);
  static void Add(const DatabaseQuest::MainQuest& row);
  static void Add(const DatabaseQuest::NormalQuest& row);
  static void Add(const DatabaseQuest::QuestData& row);
  static void Add(const DatabaseSkill::LeaderSkillData& row);
  static void Add(const DatabaseTraining::GrowthData& row);
  static void Add(const DatabaseTraining::TrainingData& row);
  static void Add(const DatabaseTreasure::TreasureData& row);
  static void Add(const DatabaseUser::LeaderData& row);
  static void Add(const DatabaseUser::UserTierData& row);
  static void ClearTables();

  Harness harness;
  UserInfoManager* records = nullptr;
  StatusManager* status = nullptr;
  QuestManager* quests = nullptr;
  LimitationManager* limits = nullptr;
};

}  // namespace test
