/*
 * Raises a record's levels and carries the result outward: the rewards go into the record inside
 * one batch, and the popup and slot updates follow once that batch has closed.
 */
#include "player/PlayerLevelUp.h"

#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/RewardGrant.h"
#include "player/UserInfo.h"

bool PlayerLevelUp::Apply(UserInfo& record) {
  UserInfoUser& user = record.user;
  std::optional<UserInfoUser::LevelGain> gain = user.RaiseLevels();
  if (!gain) return false;
  {
    // The levels and what they pay reach the manager as one change: one save decision.
    RecordChanges::Batch one;
    RewardGrant::Grant(record, gain->rewards, RewardGrant::kLevelUp);
    RecordChanges::Changed(RecordChangeKind::currency);
  }
  NeighbourServices::screens().ShowLevelUp(gain->oldLevel, user.nowLevel, gain->rewards);
  int slotsBefore = UserInfoUser::OpenSlotsAt(gain->oldLevel);
  int slotsAfter = UserInfoUser::OpenSlotsAt(user.nowLevel);
  // Going from 2 open slots to 3 passes 2 here; an unchanged count makes no call.
  if (slotsBefore != slotsAfter) NeighbourServices::screens().OpenSkillSlot(slotsAfter - 1);
  user.RefreshCardSlotOpen();
  return true;
}
