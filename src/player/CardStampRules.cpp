/*
 * Rolls and locks the stamp boxes of a card and prices a reroll in dice. The card's grade sets how
 * many boxes are in use, and the locked ones among them set the price. Check gives the verdict
 * without changing anything; Reroll repeats it, rolls the unlocked boxes and takes the dice.
 * FillEmptyStamp fills boxes for free as upgrades reach them.
 */
#include "player/CardStampRules.h"

#include <algorithm>
#include <cmath>

#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"
#include "player/CardInfo.h"
#include "player/E_Currency.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

namespace {

void Roll(StampBoxInfo& box, int group) {
  TableDataManager* tables = TableDataManager::Exists() ? TableDataManager::Instance() : nullptr;
  if (!tables) {
    engine::Log::Error("card stamps: no table manager to roll with");
    return;
  }
  // When the group yields no stamp, the box keeps what it had.
  if (std::optional<StampBoxInfo> rolled = tables->GetRandomStamp(group)) box = *rolled;
}

int Group(const CardInfo& card) {
  auto row = RecordTables::Card(card.idx);
  return row ? row->stamp_group_idx : 0;
}

}  // namespace

int CardStampRules::UsedBoxes(const CardInfo& card) {
  auto row = RecordTables::Card(card.idx);
  // A grade 3 card uses three boxes. The clamp keeps the count within the five that exist, and a
  // card without a row uses none.
  return row ? std::clamp(row->grade, 0, CardInfo::kStampCount) : 0;
}

int CardStampRules::LockedBoxes(const CardInfo& card) {
  // The stamp list may be shorter than the grade asks for, so the loop stops at whichever ends
  // first.
  int used = std::min(UsedBoxes(card), static_cast<int>(card.stamps.size()));
  int locked = 0;
  for (int i = 0; i < used; ++i)
    if (card.stamps[i].isLocked) ++locked;
  return locked;
}

int CardStampRules::Price(const CardInfo& card) {
  int locked = LockedBoxes(card);
  if (locked >= UsedBoxes(card)) return 0;
  // Two locked boxes read cardStampPrice2; with none locked the key has no number.
  std::string key = locked > 0 ? "cardStampPrice" + std::to_string(locked) : "cardStampPrice";
  return static_cast<int>(std::floor(RecordTables::CommonValue(key)));
}

bool CardStampRules::IsOwned(const CardInfo& card) {
  if (!UserInfoManager::Instance()) return false;
  const CardInfo* owned = UserInfoManager::inventory().GetCard(card.idx);
  return owned && owned->level > 0;
}

CardStampRules::ChangeResult CardStampRules::Check(const CardInfo& card) {
  if (!IsOwned(card)) return ChangeResult::NotOwned;
  int used = UsedBoxes(card);
  if (LockedBoxes(card) >= used) return ChangeResult::AllLocked;
  const UserInfo::User* user = UserInfoManager::user();
  if (!user || !user->IsPurchasable(E_Currency::Dice, Price(card))) return ChangeResult::CannotPay;
  for (int i = 0; i < used && i < static_cast<int>(card.stamps.size()); ++i) {
    const StampBoxInfo& box = card.stamps[i];
    // Asked only after the dice test, so the player is warned about losing a high stamp only when
    // the reroll can be paid.
    if (!box.isLocked && box.idx != 0 && box.grade > kHighGrade) return ChangeResult::AskFirst;
  }
  return ChangeResult::Done;
}

CardStampRules::ChangeResult CardStampRules::Reroll(CardInfo& card) {
  ChangeResult check = Check(card);
  // AskFirst goes through: the caller is expected to have asked already.
  if (check != ChangeResult::Done && check != ChangeResult::AskFirst) return check;
  // Read before rolling, because a roll replaces the whole box, lock flag included, and the price
  // depends on the locks.
  int price = Price(card);
  int used = UsedBoxes(card);
  if (static_cast<int>(card.stamps.size()) < CardInfo::kStampCount) card.stamps.resize(CardInfo::kStampCount);
  for (int i = 0; i < used; ++i)
    if (!card.stamps[i].isLocked) Roll(card.stamps[i], Group(card));
  UserInfoManager::user()->AddCurrency(E_Currency::Dice, -price);
  return ChangeResult::Done;
}

void CardStampRules::FillEmptyStamp(CardInfo& card, int upgradeLevel) {
  int used = UsedBoxes(card);
  if (static_cast<int>(card.stamps.size()) < CardInfo::kStampCount) card.stamps.resize(CardInfo::kStampCount);
  bool changed = false;
  // Both limits apply: a grade 4 card at upgrade level 2 fills only its first two boxes. Boxes
  // that hold a stamp are left alone.
  for (int i = 0; i < used && i < upgradeLevel; ++i)
    if (card.stamps[i].idx == 0) {
      Roll(card.stamps[i], Group(card));
      changed = true;
    }
  if (changed) RecordChanges::Changed(RecordChangeKind::inventory);
}

bool CardStampRules::ToggleLock(CardInfo& card, int order) {
  if (!IsOwned(card) || order < 0 || order >= static_cast<int>(card.stamps.size())) return false;
  StampBoxInfo& box = card.stamps[order];
  // An empty box cannot be locked, so a lock always protects a real stamp.
  if (box.idx == 0) return false;
  box.isLocked = !box.isLocked;
  RecordChanges::Changed(RecordChangeKind::inventory);
  return true;
}
