/*
 * Builds one UserInfo from constants and loop indexes, section by section: user, advertisement,
 * store, training, inventory and quest. Each section is a reference into the same local record, so
 * every assignment lands in the object returned at the end. Some loops push entries into lists,
 * while others only overwrite entries that the default UserInfo already holds, so the size of
 * those containers is decided there and not here.
 */
#include "GrownRecord.h"

namespace playertest {

UserInfo GrownRecord() {
  UserInfo record;
  UserInfo::User& u = record.user;
  u.server = 2;
  u.displayName = "장수 Zhao";
  u.nowLevel = 250;
  u.userTier = 29;
  u.lastRewardedTierLevel = 28;
  u.lastRewardedTierDate = DateTime::Utc(2024, 6, 1, 15, 30).AddSeconds(0.25);
  // 10^30 + 12345 is far beyond 64 bits, and its low digits would be lost in a double, so only a
  // true big-number path carries it whole.
  BigInteger huge = BigInteger::Pow(BigInteger(10), 30) + BigInteger(12345);
  for (BigInteger* amount :
       {&u.totalExp, &u.nowExp, &u.goldCount, &u.diaCount, &u.pearlCount,
        &u.equipmentEnchantStoneCount, &u.redEnchantStoneCount, &u.blueEnchantStoneCount,
        &u.greenEnchantStoneCount, &u.scrollCount, &u.diceCount})
    *amount = huge;
  // Must follow the loop above, which also writes nowExp and would overwrite the sign case.
  u.nowExp = BigInteger(-128);  // a negative amount keeps its sign
  u.mileageCount = 123456;
  u.statPointCount = 77;
  // Fills only the kinds already in the map. A kind of value 1 gets highStage 41 and lastPlayStage
  // 42.
  for (auto& [kind, info] : u.destructionUserInfo) {
    info.highStage = 40 + static_cast<int>(kind);
    info.lastPlayDate = DateTime::Utc(2024, 6, 2, 9);
    info.lastPlayStage = info.highStage + 1;
    info.todayCount = 2;
    info.todayInitCount = 1;
    info.highScore = huge * BigInteger(static_cast<int>(kind));
  }
  u.attributeStoneHighScore.Set(E_Attribute::blue, 310);
  u.attributeStoneHighScore.Set(E_Attribute::red, 120);
  u.attributeStoneHighScore.Set(E_Attribute::green, 55);
  u.lastPlayStage = 480;
  u.highestStage = 481;
  u.nowTroop = 3;
  u.openSlotCount = 8;
  u.saveDate = DateTime::Utc(2024, 6, 2, 10);
  u.lastRaidDate = DateTime::Utc(2024, 6, 2, 8);
  u.raidTodayCount = 1;
  u.version = "1.4.2";

  UserInfo::Advertisement& ad = record.advertisement;
  ad.isBuffUsed = {true, true, false, true};
  for (int i = 0; i < 5; ++i) ad.buffEndDates[i] = DateTime::Utc(2024, 6, 2, 11, i);
  ad.lastDiaDate = DateTime::Utc(2024, 6, 2, 7);
  ad.todayDiaCount = 3;

  UserInfo::Store& store = record.store;
  store.isIapPlayer = true;
  store.storeBuffs = {true, true, true, true, false};
  // The id doubles as the day in May, so the range has to stay within 1 to 31.
  for (int id = 7; id < 27; ++id)
    store.dicPurchaseInfo.Set(id, {id % 3, DateTime::Utc(2024, 5, id), 3, 5});
  for (int id = 1; id <= 60; ++id) store.dicReceivedInfo.Set(100 + id, {true, id % 2 == 0});
  store.cardGacha = {12, 9800, 11};
  store.weaponGacha = {9, 4100, 9};
  store.horseGacha = {7, 2500, 6};
  store.treasureGacha = {5, 900, 4};
  store.storeBattlePass.Set(101, true);
  store.storeBattlePass.Set(201, false);
  store.storeBattlePass.Set(301, true);

  UserInfo::Training& training = record.training;
  for (int kind : {2, 4, 5, 6, 7, 8, 20, 22}) training.trainings.push_back({kind, 300 + kind});
  training.leaderSkillLevels = {30, 28, 25, 20, 15};
  // Runs on across tabs and rows, so boxes differ. The seventh box gets {8, 3, 0.0875, true}.
  int n = 0;
  for (StampTabInfo& tab : training.stamps)
    for (StampGradeInfo& row : tab.gradeInfo)
      for (StampBoxInfo& box : row.boxes) {
        ++n;
        box = {1 + n % 40, 1 + n % 5, 0.0125f * static_cast<float>(n), n % 7 == 0};
      }
  training.nowStampTab = 2;

  UserInfo::Inventory& inv = record.inventory;
  for (UserInfo::Inventory::TroopInfo& troop : inv.troops) {
    troop.leader = troop.troopIdx % 3;
    // The remainder keeps ids within 1 to 45, the cards added below. Troop 1, slot 0 gives 1 + 8 =
    // 9; troop 5, slot 5 wraps from 45 back to 1.
    for (int s = 0; s < 8; ++s) troop.slots[s] = 1 + (troop.troopIdx * 8 + s) % 45;
  }
  for (int id = 1; id <= 45; ++id) {
    CardInfo card(id, 100 + id, id % 9);
    card.enforcement = 5;
    for (int s = 0; s < 5; ++s) card.stamps[s] = {10 + s, 1 + s, 0.5f + 0.1f * s, s == 0};
    inv.cards.push_back(card);
  }
  for (int i = 0; i < 20; ++i) {
    inv.weapons.push_back({201 + i, i % 6, 50 + i, i});
    inv.horses.push_back({301 + i, i % 6, 40 + i, i});
  }
  // Both id ranges, 401 to 408 and 501 to 508, share the one treasures list.
  for (int i = 0; i < 8; ++i) {
    inv.treasures.push_back({401 + i, 0, 30, i});
    inv.treasures.push_back({501 + i, 0, 30, i});
  }
  for (int i = 1; i <= 30; ++i) inv.relationships.push_back({i, i % 6});
  for (int i = 1; i <= 20; ++i) inv.equipCollections.push_back({i, i % 6});
  // The last ids pushed above, 201 + 19 and 301 + 19, so both equipped items are owned.
  inv.equippedWeapon = 220;
  inv.equippedHorse = 320;

  UserInfo::Quest& quest = record.quest;
  quest.mainQuest = QuestInfo(57, E_QuestType::main);
  quest.mainQuest->value = 3;
  for (int i = 1; i <= 20; ++i) {
    QuestInfo daily(i, E_QuestType::daily);
    daily.value = i;
    daily.stateNum = i % 3;
    quest.dailyList.push_back(daily);
  }
  for (int i = 1; i <= 30; ++i) {
    QuestInfo normal(i, E_QuestType::normal);
    normal.value = 1000 * i;
    quest.normalList.push_back(normal);
  }
  quest.isTutorialDone = true;
  return record;
}

}  // namespace playertest
