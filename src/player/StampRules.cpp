/*
 * Counts a slot's usable boxes, prices a re-roll by how many are locked, and rolls the free ones
 * anew. Check and Reroll both build on Count, and Count and Reroll skip the same boxes: those the
 * player's tier has not opened and those BoxAt cannot find. Results go straight into the player's
 * record, and RecordChanges is told afterwards.
 */
#include "player/StampRules.h"

#include <algorithm>
#include <cmath>

#include "data/DatabaseTraining/StampData.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"
#include "player/E_Currency.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

namespace {

StampBoxInfo* BoxAt(int tab, int slot, int position) {
  StampGradeInfo* row = UserInfoManager::training().GetStampGradeInfo(tab, slot);
  if (!row || position < 0 || position >= static_cast<int>(row->boxes.size())) return nullptr;
  return &row->boxes[position];
}

}  // namespace

bool StampRules::IsUsable(int managedIdx) {
  auto row = RecordTables::StampSlot(managedIdx);
  const UserInfo::User* user = UserInfoManager::user();
  return row && user && user->userTier >= row->usertier_condition;
}

StampRules::SlotCount StampRules::Count(int tab, int slot) {
  SlotCount count;
  for (int i = 0; i < StampGradeInfo::kBoxCount; ++i) {
    // Boxes beyond the player's tier count neither as locked nor as free, so they do not raise the
    // price.
    if (!IsUsable(UserInfoTraining::GetManagedIdx(slot, i))) continue;
    const StampBoxInfo* box = BoxAt(tab, slot, i);
    if (!box) continue;
    if (box->isLocked) {
      ++count.locked;
    } else {
      ++count.free;
      // Grade 4 sets high and grade 3 does not; the idx test keeps an empty box from causing the
      // question.
      if (box->idx != 0 && box->grade > kHighGrade) count.high = true;
    }
  }
  return count;
}

int StampRules::Price(const SlotCount& count) {
  if (count.free == 0) return 0;
  // Two locked boxes read row 45 + 2 = 47. With a free box left at most five of the six can be
  // locked, so 50 is the last row used.
  return static_cast<int>(std::floor(RecordTables::CommonValue(kPriceRow + std::min(count.locked, 5))));
}

StampRules::ChangeResult StampRules::Check(int tab, int slot) {
  SlotCount count = Count(tab, slot);
  if (count.free == 0) return ChangeResult::AllLocked;
  const UserInfo::User* user = UserInfoManager::user();
  if (!user || !user->IsPurchasable(E_Currency::Dice, Price(count))) return ChangeResult::CannotPay;
  return count.high ? ChangeResult::AskFirst : ChangeResult::Done;
}

StampRules::ChangeResult StampRules::Reroll(int tab, int slot) {
  ChangeResult check = Check(tab, slot);
  // AskFirst counts as allowed here, since asking the player is left to the caller.
  if (check != ChangeResult::Done && check != ChangeResult::AskFirst) return check;
  TableDataManager* tables = TableDataManager::Instance();
  if (!tables) {
    engine::Log::Error("stamp re-roll: no table manager");
    return ChangeResult::CannotPay;
  }
  int price = Price(Count(tab, slot));
  for (int i = 0; i < StampGradeInfo::kBoxCount; ++i) {
    if (!IsUsable(UserInfoTraining::GetManagedIdx(slot, i))) continue;
    StampBoxInfo* box = BoxAt(tab, slot, i);
    if (!box || box->isLocked) continue;
    // An empty roll leaves the box as it was.
    if (std::optional<StampBoxInfo> rolled = tables->GetRandomStamp(kTrainingGroup)) *box = *rolled;
  }
  UserInfoManager::user()->AddCurrency(E_Currency::Dice, -price);
  NeighbourServices::quests().SetQuestData(E_Quest::changeStamp, 1);
  RecordChanges::ChangedNow(RecordChangeKind::inventory);
  return ChangeResult::Done;
}

bool StampRules::ToggleLock(int tab, int managedIdx) {
  int slot = UserInfoTraining::GetSlot(managedIdx);
  StampBoxInfo* box = BoxAt(tab, slot, UserInfoTraining::GetBoxOrder(managedIdx));
  if (!box) return false;
  box->isLocked = box->idx != 0 && !box->isLocked;
  RecordChanges::Changed(RecordChangeKind::inventory);
  return true;
}
