#pragma once

#include <memory>

class UserInfoUser;
namespace DatabaseStage {
class TierBattleData;
}

// The promotion rules of the tier battle: a player of tier T fights the battle row of tier
// T + 1, and only a won battle raises the tier, saved at once. At the top of the table there
// is no row to fight, and the door refuses instead of starting a battle it cannot set up.
class TierPromotion {
 public:
  // The first battle row whose tier is userTier + 1; null when the table has none.
  static std::shared_ptr<DatabaseStage::TierBattleData> GetNextBattle(int userTier);
  static bool CanChallenge(const UserInfoUser& user);
  // The after-tier-battle mark the stage battle consumes: 1 on reaching tier 6, 2 on reaching
  // 18, the previous mark otherwise.
  static int AfterTierBattleActivate(int newTier, int previous);
  // A won battle: the tier becomes the row's tier and the record is saved at once.
  static void Promote(UserInfoUser& user, const DatabaseStage::TierBattleData& battle);
};
