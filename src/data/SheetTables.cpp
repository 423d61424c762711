// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbooks' headers by tools/sheets/TableRegistryGenerator.cpp; change it there.
// clang-format off
#include "data/SheetTables.h"

#include "data/Database/CommonData.h"
#include "data/Database/InventoryItemData.h"
#include "data/Database/StatusData.h"
#include "data/Database/StringData.h"
#include "data/DatabaseAttributeStoneBattle/BattleData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CardGradeData.h"
#include "data/DatabaseCard/CardLevelData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleExpStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleStoneStageData.h"
#include "data/DatabaseEquipment/EquipGradeData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseEquipment/HorseData.h"
#include "data/DatabaseEquipment/HorseLevelData.h"
#include "data/DatabaseEquipment/WeaponData.h"
#include "data/DatabaseEquipment/WeaponLevelData.h"
#include "data/DatabaseGacha/CardGachaData.h"
#include "data/DatabaseGacha/CardGachaLevelData.h"
#include "data/DatabaseGacha/CardMergeData.h"
#include "data/DatabaseGacha/HorseGachaData.h"
#include "data/DatabaseGacha/HorseGachaLevelData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseGacha/StampProbabilityData.h"
#include "data/DatabaseGacha/TreasureGachaData.h"
#include "data/DatabaseGacha/WeaponGachaData.h"
#include "data/DatabaseGacha/WeaponGachaLevelData.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/LeaderSkillLevelUpData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseStage/RaidRewardData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseStage/TierBattleData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/DatabaseStore/StoreData.h"
#include "data/DatabaseTraining/GrowthData.h"
#include "data/DatabaseTraining/StampData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/SheetRowTable.h"

// Builds the registry on the first call and hands out the same vector after that; the local static
// is initialised once even if several threads make that first call together. Building it reads no
// workbook and no row: SheetEntry (SheetRowTable.h) copies four constants of the row class and
// stores three function pointers, so the registry can be asked for before the tables are loaded. A
// row table without an entry here is out of reach of Find, and so of the reload, cells and write
// functions that the sheet tooling calls through an entry.
const std::vector<SheetTables::Entry>& SheetTables::List() {
  // Each entry names its row class and, as a template argument, the address of that class's static
  // list. The address has to be known at compile time because the entry's functions are plain
  // pointers, and a lambda converts to one only when it captures nothing. The list is read through
  // the address when cells or write is called, not when the entry is built, so rows loaded later
  // are seen; a copy taken here would go stale. Pairing a class with another class's list does not
  // compile, since List must point to a vector of shared pointers to Row.
  static const std::vector<Entry> entries = {
      Tabrel::QX::SheetEntry<Database::CommonData, &Database::CommonData::CommonDataList>(),
      Tabrel::QX::SheetEntry<Database::StatusData, &Database::StatusData::StatusDataList>(),
      Tabrel::QX::SheetEntry<Database::StringData, &Database::StringData::StringDataList>(),
      Tabrel::QX::SheetEntry<Database::InventoryItemData,
                             &Database::InventoryItemData::InventoryItemDataList>(),
      Tabrel::QX::SheetEntry<DatabaseAttributeStoneBattle::BattleData,
                             &DatabaseAttributeStoneBattle::BattleData::BattleDataList>(),
      Tabrel::QX::SheetEntry<DatabaseCard::CardData, &DatabaseCard::CardData::CardDataList>(),
      Tabrel::QX::SheetEntry<DatabaseCard::CardGradeData,
                             &DatabaseCard::CardGradeData::CardGradeDataList>(),
      Tabrel::QX::SheetEntry<DatabaseCard::CardLevelData,
                             &DatabaseCard::CardLevelData::CardLevelDataList>(),
      Tabrel::QX::SheetEntry<DatabaseCard::CollectionData,
                             &DatabaseCard::CollectionData::CollectionDataList>(),
      Tabrel::QX::SheetEntry<DatabaseDestructionBattle::DestructionBattleExpStageData,
                             &DatabaseDestructionBattle::DestructionBattleExpStageData::
                                 DestructionBattleExpStageDataList>(),
      Tabrel::QX::SheetEntry<DatabaseDestructionBattle::DestructionBattleGoldStageData,
                             &DatabaseDestructionBattle::DestructionBattleGoldStageData::
                                 DestructionBattleGoldStageDataList>(),
      Tabrel::QX::SheetEntry<DatabaseDestructionBattle::DestructionBattleStoneStageData,
                             &DatabaseDestructionBattle::DestructionBattleStoneStageData::
                                 DestructionBattleStoneStageDataList>(),
      Tabrel::QX::SheetEntry<DatabaseEquipment::HorseData,
                             &DatabaseEquipment::HorseData::HorseDataList>(),
      Tabrel::QX::SheetEntry<DatabaseEquipment::HorseLevelData,
                             &DatabaseEquipment::HorseLevelData::HorseLevelDataList>(),
      Tabrel::QX::SheetEntry<DatabaseEquipment::WeaponData,
                             &DatabaseEquipment::WeaponData::WeaponDataList>(),
      Tabrel::QX::SheetEntry<DatabaseEquipment::WeaponLevelData,
                             &DatabaseEquipment::WeaponLevelData::WeaponLevelDataList>(),
      Tabrel::QX::SheetEntry<DatabaseEquipment::EquipGradeData,
                             &DatabaseEquipment::EquipGradeData::EquipGradeDataList>(),
      Tabrel::QX::SheetEntry<
          DatabaseEquipment::EquipmentCollectionData,
          &DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::CardGachaData,
                             &DatabaseGacha::CardGachaData::CardGachaDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::CardGachaLevelData,
                             &DatabaseGacha::CardGachaLevelData::CardGachaLevelDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::CardMergeData,
                             &DatabaseGacha::CardMergeData::CardMergeDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::HorseGachaData,
                             &DatabaseGacha::HorseGachaData::HorseGachaDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::HorseGachaLevelData,
                             &DatabaseGacha::HorseGachaLevelData::HorseGachaLevelDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::StampAbilityData,
                             &DatabaseGacha::StampAbilityData::StampAbilityDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::StampProbabilityData,
                             &DatabaseGacha::StampProbabilityData::StampProbabilityDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::TreasureGachaData,
                             &DatabaseGacha::TreasureGachaData::TreasureGachaDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::WeaponGachaData,
                             &DatabaseGacha::WeaponGachaData::WeaponGachaDataList>(),
      Tabrel::QX::SheetEntry<DatabaseGacha::WeaponGachaLevelData,
                             &DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataList>(),
      Tabrel::QX::SheetEntry<DatabaseQuest::DailyQuest,
                             &DatabaseQuest::DailyQuest::DailyQuestList>(),
      Tabrel::QX::SheetEntry<DatabaseQuest::MainQuest, &DatabaseQuest::MainQuest::MainQuestList>(),
      Tabrel::QX::SheetEntry<DatabaseQuest::NormalQuest,
                             &DatabaseQuest::NormalQuest::NormalQuestList>(),
      Tabrel::QX::SheetEntry<DatabaseQuest::QuestData, &DatabaseQuest::QuestData::QuestDataList>(),
      Tabrel::QX::SheetEntry<DatabaseSkill::LeaderSkillData,
                             &DatabaseSkill::LeaderSkillData::LeaderSkillDataList>(),
      Tabrel::QX::SheetEntry<DatabaseSkill::LeaderSkillLevelUpData,
                             &DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataList>(),
      Tabrel::QX::SheetEntry<DatabaseSkill::SkillData, &DatabaseSkill::SkillData::SkillDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStage::ChapterData,
                             &DatabaseStage::ChapterData::ChapterDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStage::EnemyData, &DatabaseStage::EnemyData::EnemyDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStage::ItemDrop, &DatabaseStage::ItemDrop::ItemDropList>(),
      Tabrel::QX::SheetEntry<DatabaseStage::StageData, &DatabaseStage::StageData::StageDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStage::RaidData, &DatabaseStage::RaidData::RaidDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStage::RaidRewardData,
                             &DatabaseStage::RaidRewardData::RaidRewardDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStage::TierBattleData,
                             &DatabaseStage::TierBattleData::TierBattleDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStage::TierBattleEnemyData,
                             &DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStore::StoreData, &DatabaseStore::StoreData::StoreDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStore::BattlePassData,
                             &DatabaseStore::BattlePassData::BattlePassDataList>(),
      Tabrel::QX::SheetEntry<DatabaseStore::BattlePassRewardData,
                             &DatabaseStore::BattlePassRewardData::BattlePassRewardDataList>(),
      Tabrel::QX::SheetEntry<DatabaseTraining::TrainingData,
                             &DatabaseTraining::TrainingData::TrainingDataList>(),
      Tabrel::QX::SheetEntry<DatabaseTraining::GrowthData,
                             &DatabaseTraining::GrowthData::GrowthDataList>(),
      Tabrel::QX::SheetEntry<DatabaseTraining::StampData,
                             &DatabaseTraining::StampData::StampDataList>(),
      Tabrel::QX::SheetEntry<DatabaseTreasure::TreasureData,
                             &DatabaseTreasure::TreasureData::TreasureDataList>(),
      Tabrel::QX::SheetEntry<DatabaseUser::PlayerExpData,
                             &DatabaseUser::PlayerExpData::PlayerExpDataList>(),
      Tabrel::QX::SheetEntry<DatabaseUser::UserTierData,
                             &DatabaseUser::UserTierData::UserTierDataList>(),
      Tabrel::QX::SheetEntry<DatabaseUser::LeaderData, &DatabaseUser::LeaderData::LeaderDataList>(),
  };
  // The vector is const and does not grow once built, so entry addresses stay put and callers may
  // keep the pointers Find gives them. Before any rows are loaded, an entry's cells gives an empty
  // result and its write gives false. A row with a field that cannot be written is logged and left
  // out of cells, so the counts can differ: after a reload of 10 rows with one such row, reload
  // reports 10 and cells holds 9.
  return entries;
}

// Walks the registry from the front and compares the names by their text, not by pointer, since
// one side is a std::string. The match is exact, including case, and the entry's table set is not
// looked at. The caller therefore passes the bare sheet name and not the joined form that
// TableName makes for log lines: for a sheet Stage in a set Game, "Stage" matches that entry,
// while "stage" and "Game.Stage" do not. The first call also builds the registry if List has not
// run yet.
const SheetTables::Entry* SheetTables::Find(const std::string& sheetName) {
  // The first entry with the name wins. If two table sets had a sheet of the same name, both would
  // be in the registry but the later one could be reached only by walking List, so sheet names
  // have to differ across all the sets. The loop must take the entries by reference: by value, the
  // returned address would be that of a copy which is gone when the function returns.
  for (const Entry& entry : List())
    if (sheetName == entry.sheetName) return &entry;
  // An unregistered or misspelt name is not logged here. The caller has to test for null before it
  // calls anything through the entry, and report the unknown name itself.
  return nullptr;
}
