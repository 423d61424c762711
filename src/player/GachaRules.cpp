/*
 * Runs paid draws and level rewards against the player record. Buy turns an order into a count and
 * a price, lets CheckDraw refuse, and only then pays, draws ids, grants them and adds experience,
 * in that order because each step relies on the state left by the one before. The shared state is
 * the GachaInfo that Info picks out of the store: its level selects the prize pool, its total
 * experience drives levelling, and its last claimed level tells ClaimLevelRewards where to resume.
 * Prices, level thresholds and rewards are read from the data tables on each call.
 */
#include "player/GachaRules.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseGacha/CardGachaData.h"
#include "data/DatabaseGacha/CardGachaLevelData.h"
#include "data/DatabaseGacha/HorseGachaData.h"
#include "data/DatabaseGacha/HorseGachaLevelData.h"
#include "data/DatabaseGacha/TreasureGachaData.h"
#include "data/DatabaseGacha/WeaponGachaData.h"
#include "data/DatabaseGacha/WeaponGachaLevelData.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"
#include "player/BigAmount.h"
#include "player/E_Quest.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"

namespace {

using GachaInfo = UserInfo::Store::GachaInfo;

// One non-null row with a positive rate is enough; an empty list gives false. With anyLevel set
// the box is not compared, yet each row type still needs a box_idx member for the template to
// compile.
template <class Row>
bool PoolHasPrize(const std::vector<std::shared_ptr<Row>>& rows, int level, bool anyLevel) {
  return std::any_of(rows.begin(), rows.end(), [&](const std::shared_ptr<Row>& row) {
    return row && row->item_rate > 0 && (anyLevel || row->box_idx == level);
  });
}

// Takes the last row's idx as the highest one, so the list must be in ascending order. An empty
// list or a null last row gives 0.
template <class Row>
int LastIdx(const std::vector<std::shared_ptr<Row>>& rows) {
  return rows.empty() || !rows.back() ? 0 : rows.back()->idx;
}

bool IsEquipmentKind(E_Gacha type) {
  return type == E_Gacha::weapon || type == E_Gacha::horse;
}

}  // namespace

// Returns a reference into the store, so what callers write to it changes the record itself. A
// kind outside the listed ones falls back to cards.
GachaInfo& GachaRules::Info(UserInfo::Store& store, E_Gacha type) {
  switch (type) {
    case E_Gacha::weapon: return store.weaponGacha;
    case E_Gacha::horse: return store.horseGacha;
    case E_Gacha::treasure: return store.treasureGacha;
    default: return store.cardGacha;
  }
}

int GachaRules::SinglePrice(E_Gacha type) {
  float value = RecordTables::CommonValue(21 + static_cast<int>(type));
  // Written as a negated comparison so that NaN also ends as price 0.
  if (!(value > 0)) return 0;
  // The largest multiplier in GetPrice is 55, so a single price is held to INT_MAX / 55 = 39045157
  // and the product still fits an int. The comparison comes before the cast because converting an
  // out-of-range float to int is undefined.
  return value >= static_cast<float>(INT_MAX / 55) ? INT_MAX / 55 : static_cast<int>(value);
}

// Batches give 11 or 55 draws (see BatchSize), and the discounted kinds pay for 10 or 50 of them.
// At a single price of 100, order 2 costs 5000, or 5500 for treasures.
int GachaRules::GetPrice(E_Gacha type, int order) {
  int p = SinglePrice(type);
  bool discounted = type != E_Gacha::treasure;
  if (order == 1) return (discounted ? 10 : 11) * p;
  if (order == 2) return (discounted ? 50 : 55) * p;
  return p;
}

int GachaRules::BatchSize(int order) {
  if (order == 1) return 11;
  if (order == 2) return 55;
  return 1;
}

bool GachaRules::IsOpen(E_Gacha type) {
  LimitationManager* limits = LimitationManager::Instance();
  if (!limits) return false;
  switch (type) {
    case E_Gacha::weapon: return limits->gachaWeapon;
    case E_Gacha::horse: return limits->gachaHorse;
    case E_Gacha::treasure: return limits->gachaTreasure;
    default: return limits->gachaCard;
  }
}

int GachaRules::UnlockValue(E_Gacha type) {
  switch (type) {
    case E_Gacha::weapon: return 8;
    case E_Gacha::horse: return 14;
    case E_Gacha::treasure: return 30;
    default: return 17;
  }
}

// Each kind takes a block of three ids, one per order: kind value 2 with order 1 gives 1 + 1 + 6 =
// 8.
int GachaRules::DiaLogTypeId(E_Gacha type, int order) {
  return order + 1 + 3 * static_cast<int>(type);
}

E_Grade GachaRules::GetItemGrade(int itemIdx) {
  bool equipment = (itemIdx >= 201 && itemIdx <= 220) || (itemIdx >= 301 && itemIdx <= 320);
  if (!equipment) return E_Grade::none;
  // Four ranks share a grade: 204 gives 3 / 4 + 1 = 1, 205 gives 4 / 4 + 1 = 2, and 220 gives 19 /
  // 4 + 1 = 5.
  return static_cast<E_Grade>((itemIdx % 100 - 1) / 4 + 1);
}

int GachaRules::TopLevel(E_Gacha type) {
  switch (type) {
    case E_Gacha::card: return LastIdx(DatabaseGacha::CardGachaLevelData::CardGachaLevelDataList);
    case E_Gacha::weapon:
      return LastIdx(DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataList);
    case E_Gacha::horse: return LastIdx(DatabaseGacha::HorseGachaLevelData::HorseGachaLevelDataList);
    default: return 0;
  }
}

// The counts are running totals, not per-level amounts, which is why GetProgress subtracts the
// previous level's count. SetGachaExp takes 0 as "do not rise".
int GachaRules::LevelUpCount(E_Gacha type, int level) {
  using namespace DatabaseGacha;
  switch (type) {
    case E_Gacha::card: {
      auto it = CardGachaLevelData::CardGachaLevelDataMap.find(level);
      return it == CardGachaLevelData::CardGachaLevelDataMap.end() || !it->second
                 ? 0 : it->second->card_gacha_levelup_count;
    }
    case E_Gacha::weapon: {
      auto it = WeaponGachaLevelData::WeaponGachaLevelDataMap.find(level);
      return it == WeaponGachaLevelData::WeaponGachaLevelDataMap.end() || !it->second
                 ? 0 : it->second->weapon_gacha_levelup_count;
    }
    case E_Gacha::horse: {
      auto it = HorseGachaLevelData::HorseGachaLevelDataMap.find(level);
      return it == HorseGachaLevelData::HorseGachaLevelDataMap.end() || !it->second
                 ? 0 : it->second->horse_gacha_levelup_count;
    }
    default: return 0;
  }
}

// A missing row or a kind without levels yields a default-built reward, so callers check the id
// and amount before granting.
InventoryItemInfo GachaRules::LevelReward(E_Gacha type, int level) {
  using namespace DatabaseGacha;
  switch (type) {
    case E_Gacha::card: {
      auto it = CardGachaLevelData::CardGachaLevelDataMap.find(level);
      if (it == CardGachaLevelData::CardGachaLevelDataMap.end() || !it->second) return {};
      return {it->second->card_gacha_levelup_reward_idx,
              BigInteger(it->second->card_gacha_levelup_reward_amount)};
    }
    case E_Gacha::weapon: {
      auto it = WeaponGachaLevelData::WeaponGachaLevelDataMap.find(level);
      if (it == WeaponGachaLevelData::WeaponGachaLevelDataMap.end() || !it->second) return {};
      return {it->second->weapon_gacha_levelup_reward_idx,
              BigInteger(it->second->weapon_gacha_levelup_reward_amount)};
    }
    case E_Gacha::horse: {
      auto it = HorseGachaLevelData::HorseGachaLevelDataMap.find(level);
      if (it == HorseGachaLevelData::HorseGachaLevelDataMap.end() || !it->second) return {};
      return {it->second->horse_gacha_levelup_reward_idx,
              BigInteger(it->second->horse_gacha_levelup_reward_amount)};
    }
    default: return {};
  }
}

GachaRules::Progress GachaRules::GetProgress(const GachaInfo& info, E_Gacha type) {
  Progress p;
  p.level = info.level;
  // At the top level the progress and need stay 0 and the gauge keeps its default of full.
  if (type == E_Gacha::treasure || info.level >= TopLevel(type)) {
    p.isMax = true;
    return p;
  }
  // With counts of 100 for level 1 and 300 for level 2, a total of 150 at level 2 gives need 200,
  // progress 50 and fill 0.25. Progress may exceed need, since a batch raises the level only once;
  // the clamp below keeps the gauge at full.
  int prev = info.level <= 1 ? 0 : LevelUpCount(type, info.level - 1);
  p.need = LevelUpCount(type, info.level) - prev;
  p.progress = info.totalExp - prev;
  // A table whose counts do not rise shows a full gauge rather than dividing by zero.
  p.fill = p.need > 0 ? std::clamp(static_cast<float>(p.progress) / p.need, 0.0f, 1.0f) : 1.0f;
  return p;
}

bool GachaRules::HasPrizes(E_Gacha type, int level) {
  using namespace DatabaseGacha;
  switch (type) {
    case E_Gacha::card: return PoolHasPrize(CardGachaData::CardGachaDataList, level, false);
    case E_Gacha::weapon: return PoolHasPrize(WeaponGachaData::WeaponGachaDataList, level, false);
    case E_Gacha::horse: return PoolHasPrize(HorseGachaData::HorseGachaDataList, level, false);
    // Treasures are not drawn by level, so a prize in any row counts.
    default: return PoolHasPrize(TreasureGachaData::TreasureGachaDataList, level, true);
  }
}

bool GachaRules::HasUnclaimedReward(const GachaInfo& info) {
  return info.level >= 2 && info.lastReceiveRewardLevel < info.level;
}

// Writes the corrected level back, so a record still at level 0 draws from, and then levels up
// from, level 1.
int GachaRules::DrawLevel(GachaInfo& info) {
  if (info.level <= 0) info.level = 1;
  return info.level;
}

// The order of the checks decides which refusal is shown when several apply. Treasures are refused
// as complete only when both treasures and books are at their maximum.
int GachaRules::CheckDraw(UserInfo& record, E_Gacha type, int order) {
  if (type == E_Gacha::treasure && record.inventory.IsMaxAll(E_InventoryItemType::treasure) &&
      record.inventory.IsMaxAll(E_InventoryItemType::book))
    return kAllMax;
  if (!record.user.IsPurchasable(E_Currency::Dia, GetPrice(type, order))) return kNotEnoughDia;
  // Raises level 0 to 1 in a local copy only, so that a check leaves the record untouched;
  // DrawLevel does the lasting correction.
  int level = std::max(Info(record.store, type).level, 1);
  if (!HasPrizes(type, level)) {
    engine::Log::Error("Gacha: the prize pool of kind " + std::to_string(static_cast<int>(type)) +
                       " at level " + std::to_string(level) + " is empty; draw refused");
    return kEmptyPool;
  }
  // DrawItems uses the table manager without a null check, so its absence has to be refused here.
  if (!TableDataManager::Exists()) {
    engine::Log::Error("Gacha: no table manager to draw with; draw refused");
    return kEmptyPool;
  }
  return 0;
}

// Each draw counts towards the general quest and its own kind's; weapons and horses also share an
// equipment quest.
void GachaRules::CountQuests(E_Gacha type, int n) {
  IQuestReporter& quests = NeighbourServices::quests();
  quests.SetQuestData(E_Quest::gacha, n);
  switch (type) {
    case E_Gacha::card: quests.SetQuestData(E_Quest::gachaCard, n); break;
    case E_Gacha::weapon:
      quests.SetQuestData(E_Quest::gachaEquipment, n);
      quests.SetQuestData(E_Quest::gachaWeapon, n);
      break;
    case E_Gacha::horse:
      quests.SetQuestData(E_Quest::gachaEquipment, n);
      quests.SetQuestData(E_Quest::gachaHorse, n);
      break;
    case E_Gacha::treasure: quests.SetQuestData(E_Quest::gachaTreasure, n); break;
  }
}

// Only fills the draw and grants nothing. For cards isNew stays empty; for the other kinds it runs
// parallel to items.
void GachaRules::DrawItems(UserInfo& record, Draw& draw, int level) {
  const TableDataManager* table = TableDataManager::Instance();
  for (int i = 0; i < draw.count; ++i) {
    int id = 0;
    switch (draw.type) {
      case E_Gacha::card: id = table->GetGachaCard(level); break;
      case E_Gacha::weapon: id = static_cast<int>(table->GetGachaWeapon(level)); break;
      case E_Gacha::horse: id = static_cast<int>(table->GetGachaHorse(level)); break;
      case E_Gacha::treasure: id = static_cast<int>(table->GetGachaTresure()); break;
    }
    draw.items.push_back(id);
    if (draw.type == E_Gacha::card) {
      auto row = RecordTables::Card(id);
      if (row && row->grade == static_cast<int>(E_Grade::ultraRare)) draw.announced.push_back(id);
      continue;
    }
    // Judged before anything of the batch is granted: an unowned item drawn
    // twice is new both times.
    const EquipmentInfo* held = record.inventory.GetInventoryItem(
        UserInfo::Inventory::GetItemType(id), id);
    // An entry that exists but is not switched on still counts as new.
    draw.isNew.push_back(!held || !held->isOn());
    // Ranks 17 to 20 are those GetItemGrade puts in grade 5. Treasures are not announced.
    if (IsEquipmentKind(draw.type) && id % 100 >= 17 && id % 100 <= 20)
      draw.announced.push_back(id);
  }
}

// Adds one copy per drawn id, so duplicates add up. It must follow DrawItems, whose isNew marks
// depend on the inventory before the batch.
void GachaRules::Grant(UserInfo& record, const Draw& draw) {
  for (int id : draw.items) {
    if (draw.type == E_Gacha::card)
      record.inventory.AddCard(id, 1);
    else
      record.inventory.AddInventoryItem(id, BigInteger(1));
  }
}

// The total is not reset on a level-up, because the table's counts are cumulative. Treasures
// gather experience but have no levels. If level 1 ends at 100, a total of 90 plus a batch of 55
// makes 145 and moves to level 2.
void GachaRules::SetGachaExp(GachaInfo& info, E_Gacha type, int count) {
  if (info.level <= 0) info.level = 1;
  info.AddExp(count);
  if (type == E_Gacha::treasure) return;
  int need = LevelUpCount(type, info.level);
  // One step per batch, and never past the table's last level.
  if (need != 0 && info.totalExp >= need && info.level < TopLevel(type)) ++info.level;
}

GachaRules::Draw GachaRules::Buy(UserInfo& record, E_Gacha type, int order) {
  Draw draw;
  draw.type = type;
  // Out-of-range orders are pulled to the nearest valid one, so 7 is handled as 2.
  draw.order = std::clamp(order, 0, kOrders - 1);
  draw.count = BatchSize(draw.order);
  draw.price = GetPrice(type, draw.order);
  draw.refusal = CheckDraw(record, type, draw.order);
  // Nothing in the record has been touched yet; the refused draw carries its price and count but
  // no items.
  if (!draw.accepted()) return draw;

  // Spent diamonds and the granted items reach the disk together, at once.
  RecordChanges::Batch batch;
  RecordChanges::ChangedNow(RecordChangeKind::inventory);
  CountQuests(type, draw.count);
  nlohmann::ordered_json log = nlohmann::ordered_json::object();
  // Type 2 marks spending, where IEconomyLog::GainRecord writes 1 for a gain. The price is logged
  // as a positive number in text form.
  log["type"] = 2;
  log["type_id"] = DiaLogTypeId(type, draw.order);
  log["count"] = std::to_string(draw.price);
  NeighbourServices::economyLog().LogDiaData(log);
  record.user.AddCurrency(E_Currency::Dia, -draw.price);
  GachaInfo& info = Info(record.store, type);
  // The level is read before SetGachaExp runs, so the whole batch uses the pool of the level it
  // started at.
  DrawItems(record, draw, DrawLevel(info));
  Grant(record, draw);
  SetGachaExp(info, type, draw.count);
  return draw;
}

GachaRules::Claim GachaRules::ClaimLevelRewards(UserInfo& record, E_Gacha type) {
  Claim claim;
  GachaInfo& info = Info(record.store, type);
  int level = info.level;
  int last = info.lastReceiveRewardLevel;
  if (type == E_Gacha::treasure || level <= 1 || last >= level) {
    claim.refusal = kNothingToClaim;
    return claim;
  }
  // Spent diamonds and the granted items reach the disk together, at once.
  RecordChanges::Batch batch;
  RecordChanges::ChangedNow(RecordChangeKind::inventory);
  // Level 1 has no reward, so a first claim starts at 2: last 0 and level 4 pay levels 2, 3 and 4.
  int first = std::max(last + 1, 2);
  int end = std::min(level, TopLevel(type));
  for (int k = first; k <= end; ++k) {
    InventoryItemInfo reward = LevelReward(type, k);
    if (type != E_Gacha::card) {
      // Skips missing rows and empty rewards without stopping the levels after them.
      if (reward.idx == 0 || reward.count.Sign() <= 0) continue;
      record.inventory.AddInventoryItem(reward);
      claim.items.push_back(reward);
      continue;
    }
    // Card rewards name a grade, not an item, so the amount becomes a number of separate random
    // picks. If ToInt gives no value, the loop grants nothing.
    std::optional<int> amount = BigAmount::ToInt(reward.count);
    for (int i = 0; amount && i < *amount; ++i) {
      // The last digit of the reward id is the grade: 9003 asks for a random card of grade 3.
      auto card = TableDataManager::Exists()
                      ? TableDataManager::Instance()->GetRandomCardDataByGrade(
                            static_cast<E_Grade>(reward.idx % 10))
                      : nullptr;
      if (!card) {
        engine::Log::Error("Gacha: no card of grade " + std::to_string(reward.idx % 10) +
                           " for the level reward of level " + std::to_string(k));
        continue;
      }
      // A card goes through the general inventory call under its idx plus 1000, unlike Grant,
      // which passes the card id to AddCard.
      InventoryItemInfo item(card->idx + 1000, BigInteger(1));
      record.inventory.AddInventoryItem(item);
      claim.items.push_back(item);
    }
  }
  // Moving the mark up to the current level makes a repeated claim end in kNothingToClaim and
  // turns HasUnclaimedReward off.
  info.lastReceiveRewardLevel = level;
  return claim;
}
