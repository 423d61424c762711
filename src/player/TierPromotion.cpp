/*
 * Finds the battle row one tier above the player's, answers from that lookup whether a challenge
 * is possible, and writes a won row's tier into the user.
 */
#include "player/TierPromotion.h"

#include "data/DatabaseStage/TierBattleData.h"
#include "player/RecordChanges.h"
#include "player/UserInfoUser.h"

std::shared_ptr<DatabaseStage::TierBattleData> TierPromotion::GetNextBattle(int userTier) {
  for (const auto& row : DatabaseStage::TierBattleData::TierBattleDataList)
    if (row && row->tier == userTier + 1) return row;
  return nullptr;
}

bool TierPromotion::CanChallenge(const UserInfoUser& user) {
  return GetNextBattle(user.userTier) != nullptr;
}

int TierPromotion::AfterTierBattleActivate(int newTier, int previous) {
  if (newTier == 6) return 1;
  if (newTier == 18) return 2;
  return previous;
}

void TierPromotion::Promote(UserInfoUser& user, const DatabaseStage::TierBattleData& battle) {
  // Set before ChangedNow, so that the immediate save holds the new tier.
  user.userTier = battle.tier;
  RecordChanges::ChangedNow(RecordChangeKind::progress);
}
