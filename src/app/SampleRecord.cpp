#include "app/SampleRecord.h"

#include <unistd.h>
#include <algorithm>

#include "app/SampleGrowth.h"
#include "core/BigInteger.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "data/DatabaseEquipment/HorseData.h"
#include "data/DatabaseEquipment/WeaponData.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "player/E_Ad.h"
#include "player/E_LimitType.h"
#include "player/PlayerLevelUp.h"
#include "player/DestructionProgress.h"
#include "player/DestructionStages.h"
#include "player/CardGrowth.h"
#include "player/E_Quest.h"
#include "player/E_StoreBuff.h"
#include "player/NeighbourServices.h"
#include "player/QuestManager.h"
#include "player/RecordTables.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"

namespace {

// Experience for the level this far up the level table.
BigInteger ExperienceForLevels(int levels) {
  BigInteger total;
  for (int level = 2; level <= levels + 1; ++level) {
    auto row = RecordTables::LevelupData(level);
    BigInteger need;
    if (!row || !BigInteger::TryParse(row->exp_need, need)) break;
    total += need;
  }
  return total;
}

int CountLevels() {
  int levels = 0;
  while (RecordTables::LevelupData(levels + 2)) ++levels;
  return levels;
}

void GrowLevel(UserInfo& record) {
  // Two thirds up the level table, with some experience towards the next.
  int levels = std::max(1, CountLevels() * 2 / 3);
  record.user.AddExp(ExperienceForLevels(levels) + BigInteger(37));
  PlayerLevelUp::Apply(record);
}

void GrowCurrencies(UserInfo& record) {
  UserInfo::User& u = record.user;
  u.AddCurrency(E_Currency::Dia, 12450);
  u.AddCurrency(E_Currency::Gold, BigInteger::Parse("384512730"));
  u.AddCurrency(E_Currency::Pearl, 860);
  u.AddCurrency(E_Currency::Scroll, 35);
  u.AddCurrency(E_Currency::EquipmentEnchantStone, 1240);
  u.AddCurrency(E_Currency::RedEnchantStone, 342);
  u.AddCurrency(E_Currency::BlueEnchantStone, 287);
  u.AddCurrency(E_Currency::GreenEnchantStone, 193);
  u.AddCurrency(E_Currency::Mileage, 1500);
  u.AddCurrency(E_Currency::Dice, 12);
}

void GrowCards(UserInfo& record) {
  UserInfo::Inventory& inv = record.inventory;
  int n = 0;
  for (const auto& row : DatabaseCard::CardData::CardDataList) {
    ++n;
    // Every card owned, with spare copies; higher grades fewer and lower.
    inv.AddCard(row->idx, 1);
    inv.AddCard(row->idx, 1 + (n * 7) % 9);
    if (CardInfo* card = inv.GetCard(row->idx)) {
      card->level = std::max(1, 60 - row->grade * 8 + (n * 5) % 11);
      card->enforcement = std::clamp(5 - row->grade + n % 2, 0, 5);
    }
  }
  // The troop: the owned cards in the open slots.
  UserInfo::Inventory::TroopInfo& troop = inv.GetNowTroop();
  int slot = 0;
  for (const auto& row : DatabaseCard::CardData::CardDataList) {
    if (slot >= record.user.openSlotCount || slot >= static_cast<int>(troop.slots.size())) break;
    troop.slots[slot++] = row->idx;
  }
}

void GrowEquipment(UserInfo& record) {
  UserInfo::Inventory& inv = record.inventory;
  int best = 0;
  for (const auto& row : DatabaseEquipment::WeaponData::WeaponDataList) {
    inv.AddInventoryItem(row->idx, BigInteger(3));
    best = row->idx;
  }
  if (best) inv.equippedWeapon = best;
  best = 0;
  for (const auto& row : DatabaseEquipment::HorseData::HorseDataList) {
    inv.AddInventoryItem(row->idx, BigInteger(2));
    best = row->idx;
  }
  if (best) inv.equippedHorse = best;
  for (const auto& row : DatabaseTreasure::TreasureData::TreasureDataList)
    inv.AddInventoryItem(row->idx, BigInteger(2));
}

// Gacha levels part way up, some level rewards waiting (the kind panels' badges).
void GrowGacha(UserInfo& record) {
  record.store.cardGacha = {4, 320, 2};
  record.store.weaponGacha = {3, 180, 1};
  record.store.horseGacha = {2, 60, 2};
  record.store.treasureGacha = {1, 140, 0};
}

void GrowProgress(UserInfo& record) {
  const auto& stages = DatabaseStage::StageData::StageDataList;
  if (!stages.empty()) {
    int cleared = stages[std::min(stages.size() - 1, stages.size() * 3 / 4)]->idx;
    record.user.highestStage = cleared;
    record.user.lastPlayStage = cleared;
  }
  const auto& tiers = DatabaseUser::UserTierData::UserTierDataList;
  if (!tiers.empty()) record.user.userTier = tiers[tiers.size() / 2]->idx;
  record.user.displayName = SampleRecord::kNickname;
}

void GrowQuests(UserInfo& record, QuestManager& quests) {
  quests.InitQuestData();
  quests.InitDailyQuestIfNewDay();
  // Claim the main quest chain to its end, which opens every feature.
  size_t claims = DatabaseQuest::MainQuest::MainQuestList.size();
  while (record.quest.mainQuest && record.quest.mainQuest->stateNum != 2 && claims-- > 0) {
    record.quest.mainQuest->stateNum = 1;
    quests.OnClickRewardMain();
  }
  // Progress for the daily and normal quests, so some stand ready (badges).
  for (E_Quest kind : {E_Quest::connect, E_Quest::stageClear, E_Quest::killEnemy, E_Quest::playTime,
                       E_Quest::gachaCard, E_Quest::watchAd, E_Quest::training})
    quests.SetQuestData(kind, 40);
  record.quest.isTutorialDone = true;
}

// Store records of a player some days in: three days of attendance, one pass
// owned with a step claimed, a buff bought, a daily product bought once, an
// ad buff running and two diamond videos today.
void GrowShop(UserInfo& record) {
  DateTime now = DateTime::UtcNow();
  record.user.attendanceCount = 3;
  record.user.lastAttendanceDate = now.AddDays(-1);
  record.store.Repair();
  record.store.storeBuffs[static_cast<int>(E_StoreBuff::buff4)] = true;
  record.store.storeBattlePass.Set(101, true);
  const auto& steps = DatabaseStore::BattlePassRewardData::BattlePassRewardDataList;
  if (!steps.empty()) record.store.SetReceived(steps.front()->idx, true);
  record.store.dicPurchaseInfo.Set(
      201, UserInfo::Store::PurchaseInfo{1, now, static_cast<int>(E_LimitType::countForDay), 3});
  record.advertisement.Repair();
  record.advertisement.buffEndDates[static_cast<int>(E_Ad::buff1)] = now.AddSeconds(35 * 60 + 12);
  record.advertisement.isBuffUsed[0] = true;
  record.advertisement.isBuffUsed[1] = true;
  record.advertisement.todayDiaCount = 2;
  record.advertisement.lastDiaDate = now.AddHours(-1);
}

// A few destruction stages won (the lobby shows a stage to step back from and a best reward to
// sweep) and two elements' best scores.
void GrowDungeons(UserInfo& record) {
  for (E_Destruction kind : {E_Destruction::gold, E_Destruction::exp, E_Destruction::stone}) {
    auto stage = DestructionStages::Find(kind, 4);
    if (!stage) continue;
    DestructionUserInfo& info = DestructionProgress::Info(record.user, kind);
    DestructionProgress::RaiseBest(info, stage->stageNum,
                                   DestructionProgress::Reward(10, stage->dropAmount));
  }
  record.user.attributeStoneHighScore.Set(E_Attribute::red, 23);
  record.user.attributeStoneHighScore.Set(E_Attribute::blue, 12);
}

// Some collections started and raised, so their pages show stars and bonuses.
void GrowCollections(UserInfo& record) {
  const auto& relationships = DatabaseCard::CollectionData::CollectionDataList;
  for (size_t i = 0; i < relationships.size() / 2; ++i)
    for (int step = 0; step < 3; ++step)
      if (relationships[i]) CardGrowth::AdvanceRelationship(record, *relationships[i]);
  const auto& equipment = DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList;
  for (size_t i = 0; i < equipment.size() / 2; ++i)
    if (equipment[i]) CardGrowth::AdvanceEquipCollection(record, *equipment[i]);
}

}  // namespace

void SampleRecord::Grow(UserInfo& record, QuestManager& quests) {
  // Grown offline: what the rules tell screens, logs and the back end that are not there yet
  // is dropped on purpose, and the stand-ins before are put back after.
  const NeighbourServices::StandIns kept = NeighbourServices::standIns();
  NeighbourServices::standIns() = NeighbourServices::DiscardingStandIns();
  GrowLevel(record);
  GrowCurrencies(record);
  GrowCards(record);
  GrowEquipment(record);
  GrowGacha(record);
  GrowCollections(record);
  GrowProgress(record);
  SampleGrowth::Grow(record);
  GrowQuests(record, quests);
  GrowShop(record);
  GrowDungeons(record);
  NeighbourServices::standIns() = kept;
}

bool SampleRecord::Make(UserInfoManager& records, QuestManager& quests, std::string& error) {
  if (!DatabaseCard::CardData::isLoaded || !DatabaseUser::PlayerExpData::isLoaded) {
    error = "the sample record needs the data tables loaded";
    return false;
  }
  records.Init(kSlot);
  if (!records.userInfo()) {
    error = "no record could be made for slot 1";
    return false;
  }
  Grow(*records.userInfo(), quests);
  if (!UserInfoManager::SaveNow()) {
    error = "the sample record could not be saved in " + UserInfoManager::GetDataPath().string();
    return false;
  }
  return true;
}

bool SampleRecord::PrepareFolder(const std::filesystem::path* requested,
                                 std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  if (requested) {
    folder = *requested;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_empty(folder, ec)) {
      error = "--sample-record needs a fresh data folder, and " + folder.string() +
              " already holds files";
      return false;
    }
  } else {
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "kingdoms-sample-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error = "cannot make a data folder for the sample record under " +
              std::filesystem::temp_directory_path(ec).string();
      return false;
    }
    folder = pattern;
  }
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the data folder " + folder.string() + ": " + ec.message();
    return false;
  }
  return true;
}
