#pragma once

#include <vector>

#include "core/BigInteger.h"
#include "core/InventoryItemInfo.h"
#include "player/E_Attribute.h"
#include "player/E_Currency.h"

class UserInfoUser;

// The attribute-stone battles' progress on the player record: entry needs a Scroll in hand; a
// win spends it, pays the diamonds and stones dropped in the battle and keeps the most stones
// destroyed in one battle per element; the record is saved at once. A loss changes nothing.
class AttributeStoneProgress {
 public:
  static constexpr int kNoScroll = 50022;

  // The stones an element's battle drops: red (and any other value), blue or green.
  static E_Currency StoneCurrency(E_Attribute element);
  // The element's best score, 0 when it was never won.
  static int HighScore(const UserInfoUser& user, E_Attribute element);
  // 0 when a battle may start, else the refusal's toast.
  static int Enter(const UserInfoUser& user);
  // Pays a win and returns what it listed: diamonds first, then stones, each only when some
  // dropped.
  static std::vector<InventoryItemInfo> PayWin(UserInfoUser& user, E_Attribute element,
                                               int killCount, const BigInteger& dropDiaCount,
                                               const BigInteger& dropStoneCount);
};
