// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbooks' headers by tools/sheets/TableRegistryGenerator.cpp; change it there.
// clang-format off
#include "data/AllTables.h"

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

// Gives callers one list through which they can go over the data tables without naming their
// classes. Each entry is built from five things in a fixed order: the table set's name, the
// sheet's name, the address of the class's Load function, a function telling whether the table is
// loaded, and a function giving its row count. Making the list loads nothing, as Load is only
// pointed to; a caller has to run it through the entry.
const std::vector<AllTables::Entry>& AllTables::List() {
  // Built on the first call and kept for the rest of the program; the language makes that first
  // initialization happen once even when several threads arrive together. The vector keeps the
  // order written here, which is not that of the includes: StatusData, for one, comes before
  // InventoryItemData. The loaded flag and the row count sit behind small functions rather than
  // being stored as values. Stored values would freeze at the moment the list was built, whereas
  // the functions read the table's static members on each call and so show a load that happened
  // later.
  static const std::vector<Entry> entries = {
      {Database::CommonData::kTableSet, Database::CommonData::kSheetName,
       &Database::CommonData::Load, [] { return Database::CommonData::isLoaded; },
       [] { return Database::CommonData::CommonDataList.size(); }},
      {Database::StatusData::kTableSet, Database::StatusData::kSheetName,
       &Database::StatusData::Load, [] { return Database::StatusData::isLoaded; },
       [] { return Database::StatusData::StatusDataList.size(); }},
      {Database::StringData::kTableSet, Database::StringData::kSheetName,
       &Database::StringData::Load, [] { return Database::StringData::isLoaded; },
       [] { return Database::StringData::StringDataList.size(); }},
      {Database::InventoryItemData::kTableSet, Database::InventoryItemData::kSheetName,
       &Database::InventoryItemData::Load, [] { return Database::InventoryItemData::isLoaded; },
       [] { return Database::InventoryItemData::InventoryItemDataList.size(); }},
      {DatabaseAttributeStoneBattle::BattleData::kTableSet,
       DatabaseAttributeStoneBattle::BattleData::kSheetName,
       &DatabaseAttributeStoneBattle::BattleData::Load,
       [] { return DatabaseAttributeStoneBattle::BattleData::isLoaded; },
       [] { return DatabaseAttributeStoneBattle::BattleData::BattleDataList.size(); }},
      {DatabaseCard::CardData::kTableSet, DatabaseCard::CardData::kSheetName,
       &DatabaseCard::CardData::Load, [] { return DatabaseCard::CardData::isLoaded; },
       [] { return DatabaseCard::CardData::CardDataList.size(); }},
      {DatabaseCard::CardGradeData::kTableSet, DatabaseCard::CardGradeData::kSheetName,
       &DatabaseCard::CardGradeData::Load, [] { return DatabaseCard::CardGradeData::isLoaded; },
       [] { return DatabaseCard::CardGradeData::CardGradeDataList.size(); }},
      {DatabaseCard::CardLevelData::kTableSet, DatabaseCard::CardLevelData::kSheetName,
       &DatabaseCard::CardLevelData::Load, [] { return DatabaseCard::CardLevelData::isLoaded; },
       [] { return DatabaseCard::CardLevelData::CardLevelDataList.size(); }},
      {DatabaseCard::CollectionData::kTableSet, DatabaseCard::CollectionData::kSheetName,
       &DatabaseCard::CollectionData::Load, [] { return DatabaseCard::CollectionData::isLoaded; },
       [] { return DatabaseCard::CollectionData::CollectionDataList.size(); }},
      {DatabaseDestructionBattle::DestructionBattleExpStageData::kTableSet,
       DatabaseDestructionBattle::DestructionBattleExpStageData::kSheetName,
       &DatabaseDestructionBattle::DestructionBattleExpStageData::Load,
       [] { return DatabaseDestructionBattle::DestructionBattleExpStageData::isLoaded; },
       [] {
         // The row list is a static member named after its class with List added, a pattern the
         // other entries share, as with DailyQuest and DailyQuestList. The lambda needs no capture
         // because it reaches the list through the class name, so it stays valid however long an
         // entry is kept. The size is that of the list at the time of the call.
         return DatabaseDestructionBattle::DestructionBattleExpStageData::
             DestructionBattleExpStageDataList.size();
       }},
      {DatabaseDestructionBattle::DestructionBattleGoldStageData::kTableSet,
       DatabaseDestructionBattle::DestructionBattleGoldStageData::kSheetName,
       &DatabaseDestructionBattle::DestructionBattleGoldStageData::Load,
       [] { return DatabaseDestructionBattle::DestructionBattleGoldStageData::isLoaded; },
       [] {
         // The three stage tables of this namespace are separate classes, each with its own flag
         // and row list. All five parts of an entry must name the same class: the lambdas of
         // different tables have the same shape, so a mixed-up name would still compile and would
         // report another table's state or row count.
         return DatabaseDestructionBattle::DestructionBattleGoldStageData::
             DestructionBattleGoldStageDataList.size();
       }},
      {DatabaseDestructionBattle::DestructionBattleStoneStageData::kTableSet,
       DatabaseDestructionBattle::DestructionBattleStoneStageData::kSheetName,
       &DatabaseDestructionBattle::DestructionBattleStoneStageData::Load,
       [] { return DatabaseDestructionBattle::DestructionBattleStoneStageData::isLoaded; },
       [] {
         // Asking for the count does not start a load. A caller that needs to tell an unloaded
         // table from one that was loaded without rows should look at the loaded function next to
         // it, since the count alone cannot tell them apart.
         return DatabaseDestructionBattle::DestructionBattleStoneStageData::
             DestructionBattleStoneStageDataList.size();
       }},
      {DatabaseEquipment::HorseData::kTableSet, DatabaseEquipment::HorseData::kSheetName,
       &DatabaseEquipment::HorseData::Load, [] { return DatabaseEquipment::HorseData::isLoaded; },
       [] { return DatabaseEquipment::HorseData::HorseDataList.size(); }},
      {DatabaseEquipment::HorseLevelData::kTableSet, DatabaseEquipment::HorseLevelData::kSheetName,
       &DatabaseEquipment::HorseLevelData::Load,
       [] { return DatabaseEquipment::HorseLevelData::isLoaded; },
       [] { return DatabaseEquipment::HorseLevelData::HorseLevelDataList.size(); }},
      {DatabaseEquipment::WeaponData::kTableSet, DatabaseEquipment::WeaponData::kSheetName,
       &DatabaseEquipment::WeaponData::Load, [] { return DatabaseEquipment::WeaponData::isLoaded; },
       [] { return DatabaseEquipment::WeaponData::WeaponDataList.size(); }},
      {DatabaseEquipment::WeaponLevelData::kTableSet,
       DatabaseEquipment::WeaponLevelData::kSheetName, &DatabaseEquipment::WeaponLevelData::Load,
       [] { return DatabaseEquipment::WeaponLevelData::isLoaded; },
       [] { return DatabaseEquipment::WeaponLevelData::WeaponLevelDataList.size(); }},
      {DatabaseEquipment::EquipGradeData::kTableSet, DatabaseEquipment::EquipGradeData::kSheetName,
       &DatabaseEquipment::EquipGradeData::Load,
       [] { return DatabaseEquipment::EquipGradeData::isLoaded; },
       [] { return DatabaseEquipment::EquipGradeData::EquipGradeDataList.size(); }},
      {DatabaseEquipment::EquipmentCollectionData::kTableSet,
       DatabaseEquipment::EquipmentCollectionData::kSheetName,
       &DatabaseEquipment::EquipmentCollectionData::Load,
       [] { return DatabaseEquipment::EquipmentCollectionData::isLoaded; },
       [] {
         // This table is distinct from DatabaseCard::CollectionData above, which has its own set
         // name, sheet name and rows. The namespace is part of what identifies a table here, so
         // entries are written with fully qualified names.
         return DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList.size();
       }},
      {DatabaseGacha::CardGachaData::kTableSet, DatabaseGacha::CardGachaData::kSheetName,
       &DatabaseGacha::CardGachaData::Load, [] { return DatabaseGacha::CardGachaData::isLoaded; },
       [] { return DatabaseGacha::CardGachaData::CardGachaDataList.size(); }},
      {DatabaseGacha::CardGachaLevelData::kTableSet, DatabaseGacha::CardGachaLevelData::kSheetName,
       &DatabaseGacha::CardGachaLevelData::Load,
       [] { return DatabaseGacha::CardGachaLevelData::isLoaded; },
       [] { return DatabaseGacha::CardGachaLevelData::CardGachaLevelDataList.size(); }},
      {DatabaseGacha::CardMergeData::kTableSet, DatabaseGacha::CardMergeData::kSheetName,
       &DatabaseGacha::CardMergeData::Load, [] { return DatabaseGacha::CardMergeData::isLoaded; },
       [] { return DatabaseGacha::CardMergeData::CardMergeDataList.size(); }},
      {DatabaseGacha::HorseGachaData::kTableSet, DatabaseGacha::HorseGachaData::kSheetName,
       &DatabaseGacha::HorseGachaData::Load, [] { return DatabaseGacha::HorseGachaData::isLoaded; },
       [] { return DatabaseGacha::HorseGachaData::HorseGachaDataList.size(); }},
      {DatabaseGacha::HorseGachaLevelData::kTableSet,
       DatabaseGacha::HorseGachaLevelData::kSheetName, &DatabaseGacha::HorseGachaLevelData::Load,
       [] { return DatabaseGacha::HorseGachaLevelData::isLoaded; },
       [] { return DatabaseGacha::HorseGachaLevelData::HorseGachaLevelDataList.size(); }},
      {DatabaseGacha::StampAbilityData::kTableSet, DatabaseGacha::StampAbilityData::kSheetName,
       &DatabaseGacha::StampAbilityData::Load,
       [] { return DatabaseGacha::StampAbilityData::isLoaded; },
       [] { return DatabaseGacha::StampAbilityData::StampAbilityDataList.size(); }},
      {DatabaseGacha::StampProbabilityData::kTableSet,
       DatabaseGacha::StampProbabilityData::kSheetName, &DatabaseGacha::StampProbabilityData::Load,
       [] { return DatabaseGacha::StampProbabilityData::isLoaded; },
       [] { return DatabaseGacha::StampProbabilityData::StampProbabilityDataList.size(); }},
      {DatabaseGacha::TreasureGachaData::kTableSet, DatabaseGacha::TreasureGachaData::kSheetName,
       &DatabaseGacha::TreasureGachaData::Load,
       [] { return DatabaseGacha::TreasureGachaData::isLoaded; },
       [] { return DatabaseGacha::TreasureGachaData::TreasureGachaDataList.size(); }},
      {DatabaseGacha::WeaponGachaData::kTableSet, DatabaseGacha::WeaponGachaData::kSheetName,
       &DatabaseGacha::WeaponGachaData::Load,
       [] { return DatabaseGacha::WeaponGachaData::isLoaded; },
       [] { return DatabaseGacha::WeaponGachaData::WeaponGachaDataList.size(); }},
      {DatabaseGacha::WeaponGachaLevelData::kTableSet,
       DatabaseGacha::WeaponGachaLevelData::kSheetName, &DatabaseGacha::WeaponGachaLevelData::Load,
       [] { return DatabaseGacha::WeaponGachaLevelData::isLoaded; },
       [] { return DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataList.size(); }},
      {DatabaseQuest::DailyQuest::kTableSet, DatabaseQuest::DailyQuest::kSheetName,
       &DatabaseQuest::DailyQuest::Load, [] { return DatabaseQuest::DailyQuest::isLoaded; },
       [] { return DatabaseQuest::DailyQuest::DailyQuestList.size(); }},
      {DatabaseQuest::MainQuest::kTableSet, DatabaseQuest::MainQuest::kSheetName,
       &DatabaseQuest::MainQuest::Load, [] { return DatabaseQuest::MainQuest::isLoaded; },
       [] { return DatabaseQuest::MainQuest::MainQuestList.size(); }},
      {DatabaseQuest::NormalQuest::kTableSet, DatabaseQuest::NormalQuest::kSheetName,
       &DatabaseQuest::NormalQuest::Load, [] { return DatabaseQuest::NormalQuest::isLoaded; },
       [] { return DatabaseQuest::NormalQuest::NormalQuestList.size(); }},
      {DatabaseQuest::QuestData::kTableSet, DatabaseQuest::QuestData::kSheetName,
       &DatabaseQuest::QuestData::Load, [] { return DatabaseQuest::QuestData::isLoaded; },
       [] { return DatabaseQuest::QuestData::QuestDataList.size(); }},
      {DatabaseSkill::LeaderSkillData::kTableSet, DatabaseSkill::LeaderSkillData::kSheetName,
       &DatabaseSkill::LeaderSkillData::Load,
       [] { return DatabaseSkill::LeaderSkillData::isLoaded; },
       [] { return DatabaseSkill::LeaderSkillData::LeaderSkillDataList.size(); }},
      {DatabaseSkill::LeaderSkillLevelUpData::kTableSet,
       DatabaseSkill::LeaderSkillLevelUpData::kSheetName,
       &DatabaseSkill::LeaderSkillLevelUpData::Load,
       [] { return DatabaseSkill::LeaderSkillLevelUpData::isLoaded; },
       [] { return DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataList.size(); }},
      {DatabaseSkill::SkillData::kTableSet, DatabaseSkill::SkillData::kSheetName,
       &DatabaseSkill::SkillData::Load, [] { return DatabaseSkill::SkillData::isLoaded; },
       [] { return DatabaseSkill::SkillData::SkillDataList.size(); }},
      {DatabaseStage::ChapterData::kTableSet, DatabaseStage::ChapterData::kSheetName,
       &DatabaseStage::ChapterData::Load, [] { return DatabaseStage::ChapterData::isLoaded; },
       [] { return DatabaseStage::ChapterData::ChapterDataList.size(); }},
      {DatabaseStage::EnemyData::kTableSet, DatabaseStage::EnemyData::kSheetName,
       &DatabaseStage::EnemyData::Load, [] { return DatabaseStage::EnemyData::isLoaded; },
       [] { return DatabaseStage::EnemyData::EnemyDataList.size(); }},
      {DatabaseStage::ItemDrop::kTableSet, DatabaseStage::ItemDrop::kSheetName,
       &DatabaseStage::ItemDrop::Load, [] { return DatabaseStage::ItemDrop::isLoaded; },
       [] { return DatabaseStage::ItemDrop::ItemDropList.size(); }},
      {DatabaseStage::StageData::kTableSet, DatabaseStage::StageData::kSheetName,
       &DatabaseStage::StageData::Load, [] { return DatabaseStage::StageData::isLoaded; },
       [] { return DatabaseStage::StageData::StageDataList.size(); }},
      {DatabaseStage::RaidData::kTableSet, DatabaseStage::RaidData::kSheetName,
       &DatabaseStage::RaidData::Load, [] { return DatabaseStage::RaidData::isLoaded; },
       [] { return DatabaseStage::RaidData::RaidDataList.size(); }},
      {DatabaseStage::RaidRewardData::kTableSet, DatabaseStage::RaidRewardData::kSheetName,
       &DatabaseStage::RaidRewardData::Load, [] { return DatabaseStage::RaidRewardData::isLoaded; },
       [] { return DatabaseStage::RaidRewardData::RaidRewardDataList.size(); }},
      {DatabaseStage::TierBattleData::kTableSet, DatabaseStage::TierBattleData::kSheetName,
       &DatabaseStage::TierBattleData::Load, [] { return DatabaseStage::TierBattleData::isLoaded; },
       [] { return DatabaseStage::TierBattleData::TierBattleDataList.size(); }},
      {DatabaseStage::TierBattleEnemyData::kTableSet,
       DatabaseStage::TierBattleEnemyData::kSheetName, &DatabaseStage::TierBattleEnemyData::Load,
       [] { return DatabaseStage::TierBattleEnemyData::isLoaded; },
       [] { return DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataList.size(); }},
      {DatabaseStore::StoreData::kTableSet, DatabaseStore::StoreData::kSheetName,
       &DatabaseStore::StoreData::Load, [] { return DatabaseStore::StoreData::isLoaded; },
       [] { return DatabaseStore::StoreData::StoreDataList.size(); }},
      {DatabaseStore::BattlePassData::kTableSet, DatabaseStore::BattlePassData::kSheetName,
       &DatabaseStore::BattlePassData::Load, [] { return DatabaseStore::BattlePassData::isLoaded; },
       [] { return DatabaseStore::BattlePassData::BattlePassDataList.size(); }},
      {DatabaseStore::BattlePassRewardData::kTableSet,
       DatabaseStore::BattlePassRewardData::kSheetName, &DatabaseStore::BattlePassRewardData::Load,
       [] { return DatabaseStore::BattlePassRewardData::isLoaded; },
       [] { return DatabaseStore::BattlePassRewardData::BattlePassRewardDataList.size(); }},
      {DatabaseTraining::TrainingData::kTableSet, DatabaseTraining::TrainingData::kSheetName,
       &DatabaseTraining::TrainingData::Load,
       [] { return DatabaseTraining::TrainingData::isLoaded; },
       [] { return DatabaseTraining::TrainingData::TrainingDataList.size(); }},
      {DatabaseTraining::GrowthData::kTableSet, DatabaseTraining::GrowthData::kSheetName,
       &DatabaseTraining::GrowthData::Load, [] { return DatabaseTraining::GrowthData::isLoaded; },
       [] { return DatabaseTraining::GrowthData::GrowthDataList.size(); }},
      {DatabaseTraining::StampData::kTableSet, DatabaseTraining::StampData::kSheetName,
       &DatabaseTraining::StampData::Load, [] { return DatabaseTraining::StampData::isLoaded; },
       [] { return DatabaseTraining::StampData::StampDataList.size(); }},
      {DatabaseTreasure::TreasureData::kTableSet, DatabaseTreasure::TreasureData::kSheetName,
       &DatabaseTreasure::TreasureData::Load,
       [] { return DatabaseTreasure::TreasureData::isLoaded; },
       [] { return DatabaseTreasure::TreasureData::TreasureDataList.size(); }},
      {DatabaseUser::PlayerExpData::kTableSet, DatabaseUser::PlayerExpData::kSheetName,
       &DatabaseUser::PlayerExpData::Load, [] { return DatabaseUser::PlayerExpData::isLoaded; },
       [] { return DatabaseUser::PlayerExpData::PlayerExpDataList.size(); }},
      {DatabaseUser::UserTierData::kTableSet, DatabaseUser::UserTierData::kSheetName,
       &DatabaseUser::UserTierData::Load, [] { return DatabaseUser::UserTierData::isLoaded; },
       [] { return DatabaseUser::UserTierData::UserTierDataList.size(); }},
      {DatabaseUser::LeaderData::kTableSet, DatabaseUser::LeaderData::kSheetName,
       &DatabaseUser::LeaderData::Load, [] { return DatabaseUser::LeaderData::isLoaded; },
       [] { return DatabaseUser::LeaderData::LeaderDataList.size(); }},
  };
  // Returns a reference to the one shared list, not a copy, so later calls cost no rebuilding and
  // callers see the same entries. The list is const and does not change after it is built, so
  // references and iterators into it stay valid until static objects are destroyed at program
  // exit. What can change is the table data behind the entries, which the list does not own.
  return entries;
}
