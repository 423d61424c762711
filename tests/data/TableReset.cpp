/*
 * Returns the static state of 53 table classes to what it is before a first load, so that no rows
 * pass from one test to the next. Each class keeps its rows in a static map and a static list
 * beside an isLoaded flag, and the one function here empties both containers and lowers the flag,
 * table by table. The tables are named one at a time in 13 namespaces, with no loop over a
 * registry. Nothing is loaded here; the caller does that afterwards.
 */
#include "data/TableReset.h"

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

namespace test {

// Runs 159 statements, three for each of 53 tables. No block reads another table, so the order of
// the blocks does not matter, and a second call in a row changes nothing because clearing an empty
// container is harmless. It takes no lock, so no other thread may use the tables meanwhile.
// References and iterators into the containers are invalid afterwards. A new table needs its
// include and its own three lines; forgetting them still compiles, but that table then keeps its
// rows and flag into the next test.
void UnloadAllTables() {
  // Rows here need not come from a file: TuningAndLabelTest puts one hand-made row into both the
  // list and the map under key 150 and sets the flag itself. Both containers share that row
  // through a shared_ptr, so clearing just one would keep it alive and still reachable through the
  // other.
  Database::CommonData::CommonDataMap.clear();
  Database::CommonData::CommonDataList.clear();
  // The flag has to fall together with the rows. Left true over empty containers, it would present
  // the table as loaded with no rows in it.
  Database::CommonData::isLoaded = false;
  // The clears do not look at isLoaded first, because a false flag does not mean empty containers.
  // In TableFileTest a file whose second row is bad leaves UnitData with key 1 in its list while
  // isLoaded is false.
  Database::InventoryItemData::InventoryItemDataMap.clear();
  Database::InventoryItemData::InventoryItemDataList.clear();
  Database::InventoryItemData::isLoaded = false;
  Database::StatusData::StatusDataMap.clear();
  Database::StatusData::StatusDataList.clear();
  Database::StatusData::isLoaded = false;
  Database::StringData::StringDataMap.clear();
  Database::StringData::StringDataList.clear();
  Database::StringData::isLoaded = false;
  // This namespace and DatabaseTreasure hold one table each; the others hold from three to ten.
  DatabaseAttributeStoneBattle::BattleData::BattleDataMap.clear();
  DatabaseAttributeStoneBattle::BattleData::BattleDataList.clear();
  DatabaseAttributeStoneBattle::BattleData::isLoaded = false;
  // The four card tables are separate classes with their own statics. Emptying CardData does not
  // cascade to the grade, level or collection rows, so each is cleared by itself.
  DatabaseCard::CardData::CardDataMap.clear();
  DatabaseCard::CardData::CardDataList.clear();
  DatabaseCard::CardData::isLoaded = false;
  DatabaseCard::CardGradeData::CardGradeDataMap.clear();
  DatabaseCard::CardGradeData::CardGradeDataList.clear();
  DatabaseCard::CardGradeData::isLoaded = false;
  DatabaseCard::CardLevelData::CardLevelDataMap.clear();
  DatabaseCard::CardLevelData::CardLevelDataList.clear();
  DatabaseCard::CardLevelData::isLoaded = false;
  DatabaseCard::CollectionData::CollectionDataMap.clear();
  DatabaseCard::CollectionData::CollectionDataList.clear();
  DatabaseCard::CollectionData::isLoaded = false;
  // The long names of the next three tables push the clear call onto a line of its own. Each pair
  // of lines is still one statement, and each table still has its three.
  DatabaseDestructionBattle::DestructionBattleExpStageData::DestructionBattleExpStageDataMap
      .clear();
  DatabaseDestructionBattle::DestructionBattleExpStageData::DestructionBattleExpStageDataList
      .clear();
  DatabaseDestructionBattle::DestructionBattleExpStageData::isLoaded = false;
  DatabaseDestructionBattle::DestructionBattleGoldStageData::DestructionBattleGoldStageDataMap
      .clear();
  DatabaseDestructionBattle::DestructionBattleGoldStageData::DestructionBattleGoldStageDataList
      .clear();
  DatabaseDestructionBattle::DestructionBattleGoldStageData::isLoaded = false;
  DatabaseDestructionBattle::DestructionBattleStoneStageData::DestructionBattleStoneStageDataMap
      .clear();
  DatabaseDestructionBattle::DestructionBattleStoneStageData::DestructionBattleStoneStageDataList
      .clear();
  DatabaseDestructionBattle::DestructionBattleStoneStageData::isLoaded = false;
  // Six tables, among them HorseData with HorseLevelData and WeaponData with WeaponLevelData. If
  // one of a pair were skipped, old level rows could stand beside newly loaded horses or weapons.
  DatabaseEquipment::EquipGradeData::EquipGradeDataMap.clear();
  DatabaseEquipment::EquipGradeData::EquipGradeDataList.clear();
  DatabaseEquipment::EquipGradeData::isLoaded = false;
  DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataMap.clear();
  DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList.clear();
  DatabaseEquipment::EquipmentCollectionData::isLoaded = false;
  DatabaseEquipment::HorseData::HorseDataMap.clear();
  DatabaseEquipment::HorseData::HorseDataList.clear();
  DatabaseEquipment::HorseData::isLoaded = false;
  DatabaseEquipment::HorseLevelData::HorseLevelDataMap.clear();
  DatabaseEquipment::HorseLevelData::HorseLevelDataList.clear();
  DatabaseEquipment::HorseLevelData::isLoaded = false;
  DatabaseEquipment::WeaponData::WeaponDataMap.clear();
  DatabaseEquipment::WeaponData::WeaponDataList.clear();
  DatabaseEquipment::WeaponData::isLoaded = false;
  DatabaseEquipment::WeaponLevelData::WeaponLevelDataMap.clear();
  DatabaseEquipment::WeaponLevelData::WeaponLevelDataList.clear();
  DatabaseEquipment::WeaponLevelData::isLoaded = false;
  // The largest group, with ten tables. The card, horse and weapon tables here are different
  // classes from those in DatabaseCard and DatabaseEquipment, so the blocks above do not cover
  // them.
  DatabaseGacha::CardGachaData::CardGachaDataMap.clear();
  DatabaseGacha::CardGachaData::CardGachaDataList.clear();
  DatabaseGacha::CardGachaData::isLoaded = false;
  DatabaseGacha::CardGachaLevelData::CardGachaLevelDataMap.clear();
  DatabaseGacha::CardGachaLevelData::CardGachaLevelDataList.clear();
  DatabaseGacha::CardGachaLevelData::isLoaded = false;
  DatabaseGacha::CardMergeData::CardMergeDataMap.clear();
  DatabaseGacha::CardMergeData::CardMergeDataList.clear();
  DatabaseGacha::CardMergeData::isLoaded = false;
  DatabaseGacha::HorseGachaData::HorseGachaDataMap.clear();
  DatabaseGacha::HorseGachaData::HorseGachaDataList.clear();
  DatabaseGacha::HorseGachaData::isLoaded = false;
  DatabaseGacha::HorseGachaLevelData::HorseGachaLevelDataMap.clear();
  DatabaseGacha::HorseGachaLevelData::HorseGachaLevelDataList.clear();
  DatabaseGacha::HorseGachaLevelData::isLoaded = false;
  DatabaseGacha::StampAbilityData::StampAbilityDataMap.clear();
  DatabaseGacha::StampAbilityData::StampAbilityDataList.clear();
  DatabaseGacha::StampAbilityData::isLoaded = false;
  DatabaseGacha::StampProbabilityData::StampProbabilityDataMap.clear();
  DatabaseGacha::StampProbabilityData::StampProbabilityDataList.clear();
  DatabaseGacha::StampProbabilityData::isLoaded = false;
  DatabaseGacha::TreasureGachaData::TreasureGachaDataMap.clear();
  DatabaseGacha::TreasureGachaData::TreasureGachaDataList.clear();
  DatabaseGacha::TreasureGachaData::isLoaded = false;
  DatabaseGacha::WeaponGachaData::WeaponGachaDataMap.clear();
  DatabaseGacha::WeaponGachaData::WeaponGachaDataList.clear();
  DatabaseGacha::WeaponGachaData::isLoaded = false;
  DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataMap.clear();
  DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataList.clear();
  DatabaseGacha::WeaponGachaLevelData::isLoaded = false;
  // The containers are named after the class plus Map or List. DailyQuest, MainQuest and
  // NormalQuest have no Data ending, so theirs are DailyQuestMap and DailyQuestList, and so on,
  // while QuestData follows the longer form.
  DatabaseQuest::DailyQuest::DailyQuestMap.clear();
  DatabaseQuest::DailyQuest::DailyQuestList.clear();
  DatabaseQuest::DailyQuest::isLoaded = false;
  DatabaseQuest::MainQuest::MainQuestMap.clear();
  DatabaseQuest::MainQuest::MainQuestList.clear();
  DatabaseQuest::MainQuest::isLoaded = false;
  DatabaseQuest::NormalQuest::NormalQuestMap.clear();
  DatabaseQuest::NormalQuest::NormalQuestList.clear();
  DatabaseQuest::NormalQuest::isLoaded = false;
  DatabaseQuest::QuestData::QuestDataMap.clear();
  DatabaseQuest::QuestData::QuestDataList.clear();
  DatabaseQuest::QuestData::isLoaded = false;
  // LeaderSkillData and LeaderSkillLevelUpData belong to this group; the similarly named
  // LeaderData is in DatabaseUser and is cleared near the end.
  DatabaseSkill::LeaderSkillData::LeaderSkillDataMap.clear();
  DatabaseSkill::LeaderSkillData::LeaderSkillDataList.clear();
  DatabaseSkill::LeaderSkillData::isLoaded = false;
  DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataMap.clear();
  DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataList.clear();
  DatabaseSkill::LeaderSkillLevelUpData::isLoaded = false;
  DatabaseSkill::SkillData::SkillDataMap.clear();
  DatabaseSkill::SkillData::SkillDataList.clear();
  DatabaseSkill::SkillData::isLoaded = false;
  // TableSetOrderTest gives this table the key "1" in rows 1 and 2 and expects an error at row 2.
  // Failed loads of that kind are why the rows are dropped here whatever the flag says.
  DatabaseStage::ChapterData::ChapterDataMap.clear();
  DatabaseStage::ChapterData::ChapterDataList.clear();
  DatabaseStage::ChapterData::isLoaded = false;
  DatabaseStage::EnemyData::EnemyDataMap.clear();
  DatabaseStage::EnemyData::EnemyDataList.clear();
  DatabaseStage::EnemyData::isLoaded = false;
  // Like the three quest tables, this class has no Data ending, so its containers are ItemDropMap
  // and ItemDropList.
  DatabaseStage::ItemDrop::ItemDropMap.clear();
  DatabaseStage::ItemDrop::ItemDropList.clear();
  DatabaseStage::ItemDrop::isLoaded = false;
  // The raid and tier battle tables come in pairs, RaidData with RaidRewardData and TierBattleData
  // with TierBattleEnemyData. Both halves are reset so that a later load of one never meets
  // leftover rows of the other.
  DatabaseStage::RaidData::RaidDataMap.clear();
  DatabaseStage::RaidData::RaidDataList.clear();
  DatabaseStage::RaidData::isLoaded = false;
  DatabaseStage::RaidRewardData::RaidRewardDataMap.clear();
  DatabaseStage::RaidRewardData::RaidRewardDataList.clear();
  DatabaseStage::RaidRewardData::isLoaded = false;
  DatabaseStage::StageData::StageDataMap.clear();
  DatabaseStage::StageData::StageDataList.clear();
  DatabaseStage::StageData::isLoaded = false;
  DatabaseStage::TierBattleData::TierBattleDataMap.clear();
  DatabaseStage::TierBattleData::TierBattleDataList.clear();
  DatabaseStage::TierBattleData::isLoaded = false;
  DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataMap.clear();
  DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataList.clear();
  DatabaseStage::TierBattleEnemyData::isLoaded = false;
  // The pass and its rewards are two tables with separate flags, so one can be loaded while the
  // other is not; both flags are lowered.
  DatabaseStore::BattlePassData::BattlePassDataMap.clear();
  DatabaseStore::BattlePassData::BattlePassDataList.clear();
  DatabaseStore::BattlePassData::isLoaded = false;
  DatabaseStore::BattlePassRewardData::BattlePassRewardDataMap.clear();
  DatabaseStore::BattlePassRewardData::BattlePassRewardDataList.clear();
  DatabaseStore::BattlePassRewardData::isLoaded = false;
  DatabaseStore::StoreData::StoreDataMap.clear();
  DatabaseStore::StoreData::StoreDataList.clear();
  DatabaseStore::StoreData::isLoaded = false;
  DatabaseTraining::GrowthData::GrowthDataMap.clear();
  DatabaseTraining::GrowthData::GrowthDataList.clear();
  DatabaseTraining::GrowthData::isLoaded = false;
  // Separate from StampAbilityData and StampProbabilityData, which are in DatabaseGacha and were
  // cleared there.
  DatabaseTraining::StampData::StampDataMap.clear();
  DatabaseTraining::StampData::StampDataList.clear();
  DatabaseTraining::StampData::isLoaded = false;
  DatabaseTraining::TrainingData::TrainingDataMap.clear();
  DatabaseTraining::TrainingData::TrainingDataList.clear();
  DatabaseTraining::TrainingData::isLoaded = false;
  // The single table of its namespace, so these three lines reset the whole set.
  DatabaseTreasure::TreasureData::TreasureDataMap.clear();
  DatabaseTreasure::TreasureData::TreasureDataList.clear();
  DatabaseTreasure::TreasureData::isLoaded = false;
  // The last three tables. TableSetCache and TableLoadErrors are not touched anywhere in this
  // function, so parsed files and recorded errors stay until something clears them, as
  // TableTest::Reset does for its own tests.
  DatabaseUser::LeaderData::LeaderDataMap.clear();
  DatabaseUser::LeaderData::LeaderDataList.clear();
  DatabaseUser::LeaderData::isLoaded = false;
  DatabaseUser::PlayerExpData::PlayerExpDataMap.clear();
  DatabaseUser::PlayerExpData::PlayerExpDataList.clear();
  DatabaseUser::PlayerExpData::isLoaded = false;
  DatabaseUser::UserTierData::UserTierDataMap.clear();
  DatabaseUser::UserTierData::UserTierDataList.clear();
  // From here on all 53 tables are empty and marked not loaded. Code that looks up a row before
  // the next load finds none, and at() on one of the maps throws.
  DatabaseUser::UserTierData::isLoaded = false;
}

}  // namespace test
