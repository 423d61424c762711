/*
 * Checks entry to the attribute-stone battles and settles a win on the user passed in. Enter only
 * looks at the Scroll; PayWin is what spends it, so a battle left without a win costs nothing
 * here. The record is reported as changed once, after payment and high score are both in place.
 */
#include "player/AttributeStoneProgress.h"

#include "player/RecordChanges.h"
#include "player/UserInfoUser.h"

E_Currency AttributeStoneProgress::StoneCurrency(E_Attribute element) {
  switch (element) {
    case E_Attribute::blue:
      return E_Currency::BlueEnchantStone;
    case E_Attribute::green:
      return E_Currency::GreenEnchantStone;
    default:
      return E_Currency::RedEnchantStone;
  }
}

int AttributeStoneProgress::HighScore(const UserInfoUser& user, E_Attribute element) {
  const int* best = user.attributeStoneHighScore.Find(element);
  return best ? *best : 0;
}

int AttributeStoneProgress::Enter(const UserInfoUser& user) {
  return user.IsPurchasable(E_Currency::Scroll, 1) ? 0 : kNoScroll;
}

std::vector<InventoryItemInfo> AttributeStoneProgress::PayWin(UserInfoUser& user,
                                                              E_Attribute element, int killCount,
                                                              const BigInteger& dropDiaCount,
                                                              const BigInteger& dropStoneCount) {
  // The balance is not tested here; the caller is expected to have passed Enter first.
  user.AddCurrency(E_Currency::Scroll, -1);
  std::vector<InventoryItemInfo> rewards;
  // A drop of zero adds neither currency nor a line to the returned list.
  if (dropDiaCount > BigInteger(0)) {
    rewards.emplace_back(static_cast<int>(E_Currency::Dia), dropDiaCount);
    user.AddCurrency(E_Currency::Dia, dropDiaCount);
  }
  if (dropStoneCount > BigInteger(0)) {
    const E_Currency stone = StoneCurrency(element);
    rewards.emplace_back(static_cast<int>(stone), dropStoneCount);
    user.AddCurrency(stone, dropStoneCount);
  }
  int* best = user.attributeStoneHighScore.Find(element);
  // A first win is stored whatever its count. After that only a higher one replaces it: against a
  // best of 12, 9 changes nothing and 15 is kept.
  if (!best)
    user.attributeStoneHighScore.Set(element, killCount);
  else if (killCount > *best)
    *best = killCount;
  RecordChanges::ChangedNow(RecordChangeKind::progress);
  return rewards;
}
