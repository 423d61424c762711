/*
 * Turns a stat, its stored level and its table row into what the training screen shows, and
 * carries out the purchases. GetRow builds a snapshot of level, bonus and price, and LevelUp
 * starts from a fresh one, so the price charged is computed the same way as the price shown.
 * LevelUp and ResetGrowth finish their checks before the first write, so a refusal leaves the
 * record as it was. The levels themselves live behind UserInfoManager::training().
 */
#include "player/TrainingRules.h"

#include "data/DatabaseTraining/GrowthData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "engine/Log.h"
#include "player/BigAmount.h"
#include "player/E_Currency.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/RecordTables.h"
#include "player/TrainingPrice.h"
#include "player/UserInfoManager.h"

namespace {

void Report(E_Quest kind, int value) {
  NeighbourServices::quests().SetQuestData(kind, value);
}

// The quest a gold row counts besides "training".
E_Quest TrainingQuest(E_Status type) {
  switch (type) {
    case E_Status::attackDamageIncrease: return E_Quest::trainingAttackPower;
    case E_Status::healthPowerIncrease: return E_Quest::trainingHealthPower;
    case E_Status::criticalRateIncrease: return E_Quest::trainingCriticalRate;
    case E_Status::criticalDamageIncrease: return E_Quest::trainingCriticalDeamage;
    case E_Status::fatalRateIncrease: return E_Quest::trainingFatalRate;
    case E_Status::fatalDamageIncrease: return E_Quest::trainingFatalDamage;
    case E_Status::moveSpeedIncrease: return E_Quest::trainingMoveSpeed;
    case E_Status::attackSpeedIncrease: return E_Quest::trainingAttackSpeed;
    // The growth stats end up here: they have no quest of their own, and both users of this
    // mapping must treat NONE as no match.
    default: return E_Quest::NONE;
  }
}

}  // namespace

const std::array<E_Status, 8>& TrainingRules::TrainingKinds() {
  static const std::array<E_Status, 8> kinds = {
      E_Status::attackDamageIncrease,   E_Status::healthPowerIncrease,
      E_Status::criticalRateIncrease,   E_Status::criticalDamageIncrease,
      E_Status::moveSpeedIncrease,      E_Status::attackSpeedIncrease,
      E_Status::fatalRateIncrease,      E_Status::fatalDamageIncrease};
  return kinds;
}

const std::array<E_Status, 6>& TrainingRules::GrowthKinds() {
  // SpentStatPoints and ResetGrowth walk this list, so a growth stat left out of it would be
  // neither refunded nor set back to 0.
  static const std::array<E_Status, 6> kinds = {
      E_Status::muIncrease,       E_Status::goldGainIncrease, E_Status::tongIncrease,
      E_Status::itemDropIncrease, E_Status::jiIncrease,       E_Status::expGainIncrease};
  return kinds;
}

E_Status TrainingRules::ConvertToBuff(E_Training kind) {
  switch (kind) {
    case E_Training::attackDamageIncrease: return E_Status::attackDamageIncrease;
    case E_Training::healthPowerIncrease: return E_Status::healthPowerIncrease;
    case E_Training::criticalRateIncrease: return E_Status::criticalRateIncrease;
    case E_Training::criticalDamageIncrease: return E_Status::criticalDamageIncrease;
    case E_Training::fatalRateIncrease: return E_Status::fatalRateIncrease;
    case E_Training::fatalDamageIncrease: return E_Status::fatalDamageIncrease;
    case E_Training::moveSpeedIncrease: return E_Status::moveSpeedIncrease;
    case E_Training::attackSpeedIncrease: return E_Status::attackSpeedIncrease;
    case E_Training::NONE: break;
  }
  return E_Status::NONE;
}

E_Status TrainingRules::ConvertToBuff(E_Growth kind) {
  switch (kind) {
    case E_Growth::tongIncrease: return E_Status::tongIncrease;
    case E_Growth::muIncrease: return E_Status::muIncrease;
    case E_Growth::jiIncrease: return E_Status::jiIncrease;
    case E_Growth::goldGainIncrease: return E_Status::goldGainIncrease;
    case E_Growth::itemDropIncrease: return E_Status::itemDropIncrease;
    case E_Growth::expGainIncrease: return E_Status::expGainIncrease;
    case E_Growth::NONE: break;
  }
  return E_Status::NONE;
}

std::shared_ptr<DatabaseTraining::TrainingData> TrainingRules::TrainingRow(E_Status type) {
  for (const auto& row : DatabaseTraining::TrainingData::TrainingDataList)
    if (row->status_idx == static_cast<int>(type)) return row;
  return nullptr;
}

std::shared_ptr<DatabaseTraining::GrowthData> TrainingRules::GrowthRow(E_Status type) {
  for (const auto& row : DatabaseTraining::GrowthData::GrowthDataList)
    if (row->status_idx == static_cast<int>(type)) return row;
  return nullptr;
}

int TrainingRules::CriticalMaxLevel() {
  auto row = TrainingRow(E_Status::criticalRateIncrease);
  // Without a table row the top level is 0; a level of 0 is not below that, so IsFatalLocked then
  // answers false.
  return row ? row->max_level : 0;
}

bool TrainingRules::IsFatalLocked() {
  return UserInfoManager::training().GetTrainingLevel(E_Status::criticalRateIncrease) <
         CriticalMaxLevel();
}

// Builds the row step by step and returns early with the defaults for whatever does not apply, so
// read exists, isLocked and isMaxLevel before trusting price or toValue.
TrainingRules::Row TrainingRules::GetRow(E_Status type, bool isTraining, bool isLocked) {
  Row row;
  row.type = type;
  row.isTraining = isTraining;
  // The lock counts for gold rows only; a growth row stays open even when the caller passes true.
  row.isLocked = isTraining && isLocked;
  row.level = UserInfoManager::training().GetTrainingLevel(type);
  if (isTraining) {
    auto data = TrainingRow(type);
    // Leaves exists false, which LevelUp reports as NoRow.
    if (!data) return row;
    row.exists = true;
    row.fromValue = data->levelup_training_value * static_cast<float>(row.level);
    // A locked row shows its present bonus but gets no next value and no price, and isMaxLevel
    // stays false, so LevelUp answers Locked.
    if (row.isLocked) return row;
    if (row.level < data->max_level) {
      // With 0.5 per level, level 10 shows 5 now and 5.5 next, and the price below is that of
      // level 11.
      row.toValue = data->levelup_training_value * static_cast<float>(row.level + 1);
      row.price = TrainingPrice::GetLevelupPrice(*data, row.level + 1);
    } else {
      row.isMaxLevel = true;
    }
    return row;
  }
  auto data = GrowthRow(type);
  if (!data) return row;
  row.exists = true;
  row.fromValue = data->levelup_growth_value * static_cast<float>(row.level);
  if (row.level < data->max_level) {
    row.toValue = data->levelup_growth_value * static_cast<float>(row.level + 1);
    // The price of a growth level is flat, whatever the level; SpentStatPoints relies on this when
    // it multiplies level by price.
    row.price = BigInteger(data->price);
  } else {
    row.price = BigInteger(kStatRowMaxPrice);
    row.isMaxLevel = true;
  }
  return row;
}

TrainingRules::LevelUpResult TrainingRules::LevelUp(E_Status type, bool isTraining,
                                                    bool isLocked, int count) {
  Row row = GetRow(type, isTraining, isLocked);
  if (!row.exists) {
    engine::Log::Error("training: no " + std::string(isTraining ? "TrainingData" : "GrowthData") +
                       " row for stat " + std::to_string(static_cast<int>(type)));
    return LevelUpResult::NoRow;
  }
  // The refusals come before any payment, since a row at its top level or a locked one carries no
  // price that may be charged.
  if (row.isMaxLevel) return LevelUpResult::MaxLevel;
  if (row.isLocked) return LevelUpResult::Locked;
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return LevelUpResult::NoRow;
  E_Currency currency = isTraining ? E_Currency::Gold : E_Currency::Stat;
  // Gold prices can outgrow an int and are compared as BigInteger. Stat points are compared as
  // int, and a price for which ToInt gives no value is asked as kStatRowMaxPrice.
  bool canPay = isTraining ? user->IsPurchasableInBi(currency, row.price)
                           : user->IsPurchasable(currency, BigAmount::ToInt(row.price).value_or(
                                                               kStatRowMaxPrice));
  if (!canPay) return LevelUpResult::CannotPay;
  int level = row.level + count;
  // The price was fixed in the snapshot before the level changes, so this charges for the level
  // after the old one, not after the new one.
  user->AddCurrency(currency, -row.price);
  UserInfoManager::training().SetTrainingLevel(type, level);
  // Raising attack damage from 11 to 12 reports 1 to trainingAttackPower, 12 to
  // trainingAttackPowerByIdx and 1 to training. A growth level reports only to growth.
  if (isTraining) {
    E_Quest quest = TrainingQuest(type);
    if (quest != E_Quest::NONE) Report(quest, 1);
    // The absolute kinds report the level now held.
    if (type == E_Status::attackDamageIncrease) Report(E_Quest::trainingAttackPowerByIdx, level);
    if (type == E_Status::healthPowerIncrease) Report(E_Quest::trainingHealthPowerByIdx, level);
    Report(E_Quest::training, 1);
  } else {
    Report(E_Quest::growth, 1);
  }
  return LevelUpResult::Done;
}

// Mirrors the reports LevelUp makes for a gold row; a quest added there has to be added here as
// well.
bool TrainingRules::AdvancesQuest(E_Status type, E_Quest quest) {
  // TrainingQuest gives NONE for a stat without its own quest, so without this line NONE would
  // match NONE and count as progress.
  if (quest == E_Quest::NONE) return false;
  return quest == E_Quest::training || quest == TrainingQuest(type) ||
         (type == E_Status::attackDamageIncrease && quest == E_Quest::trainingAttackPowerByIdx) ||
         (type == E_Status::healthPowerIncrease && quest == E_Quest::trainingHealthPowerByIdx);
}

int TrainingRules::GrowthResetPrice() {
  return static_cast<int>(RecordTables::CommonValue(kGrowthResetPriceIdx));
}

int TrainingRules::SpentStatPoints() {
  // Summed in 64 bits so that several large products cannot wrap before the cap in the return is
  // applied.
  long long spent = 0;
  for (E_Status type : GrowthKinds()) {
    int level = UserInfoManager::training().GetTrainingLevel(type);
    auto data = GrowthRow(type);
    // A stat whose row is missing counts one point per level: level 10 at price 2 plus level 5
    // without a row gives 20 + 5 = 25.
    spent += static_cast<long long>(level) * (data ? data->price : 1);
  }
  return spent > kStatRowMaxPrice ? kStatRowMaxPrice : static_cast<int>(spent);
}

TrainingRules::ResetResult TrainingRules::ResetGrowth(int* refunded) {
  int levels = 0;
  for (E_Status type : GrowthKinds()) levels += UserInfoManager::training().GetTrainingLevel(type);
  // Checked before the price, so that no diamonds are taken when there is nothing to reset.
  if (levels == 0) return ResetResult::Nothing;
  UserInfo::User* user = UserInfoManager::user();
  int price = GrowthResetPrice();
  if (!user || !user->IsPurchasable(E_Currency::Dia, price)) return ResetResult::CannotPay;
  // Must run before the levels are cleared, because the sum is taken from the levels still stored;
  // afterwards it would be 0.
  int points = SpentStatPoints();
  for (E_Status type : GrowthKinds()) UserInfoManager::training().SetTrainingLevel(type, 0);
  user->AddCurrency(E_Currency::Stat, points);
  // Last: the diamond spend saves at once, with the levels and points above.
  user->AddCurrency(E_Currency::Dia, -price);
  // Written only on success; on a refusal the caller's variable keeps its old value.
  if (refunded) *refunded = points;
  return ResetResult::Done;
}
