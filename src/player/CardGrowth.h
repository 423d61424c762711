#pragma once

#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "player/BuffInfo.h"
#include "player/E_Currency.h"

class CardInfo;
class UserInfo;
namespace DatabaseCard {
class CollectionData;
}
namespace DatabaseEquipment {
class EquipmentCollectionData;
}
namespace DatabaseSkill {
class LeaderSkillData;
}

// The rules of growing cards and what hangs on them: a card's level-up
// (paid in the enchant stone of its attribute) and upgrade (copies and
// pearls), the price of the next card slot, the pearl price of a leader
// skill's next level, and starting or raising card and equipment
// collections. Each operation checks first and changes nothing on a
// refusal; an operation that changes several things reports them as one
// change of the record, so the record reaches the disk once, whole.
class CardGrowth {
 public:
  static constexpr int kMaxEnforcement = 5;
  static constexpr int kMaxSlots = 8;
  static constexpr int kMaxCollectionLevel = 5;

  enum class Result {
    ok,
    noCard,         // nothing owned to grow
    currencyShort,  // level-up stones short
    atCap,          // level cap, last upgrade or last slot reached
    belowCap,       // an upgrade asked for below the level cap
    copiesShort,
    pearlsShort,
    notReady,  // a collection that cannot be started or raised now
    noPrice,   // the tables hold no price for it
  };

  // What a card's level-up or upgrade would cost now, from the scene's table
  // manager; with none, nothing (a cap of 0, no upgrade left).
  struct CardPrices {
    int grade = 0;
    int cap = 0;       // level cap at the current upgrade level
    int finalCap = 0;  // level cap at the last upgrade level
    E_Currency levelUpCurrency = E_Currency::RedEnchantStone;
    BigInteger levelUpPrice;
    int copiesNeeded = 0;  // 0 once no upgrade is left
    BigInteger upgradePrice;
  };

  // Blue pays blue stones, green pays green ones, any other attribute red.
  static E_Currency LevelUpCurrency(int attribute);
  static CardPrices PricesOf(const CardInfo& card);

  static Result CheckLevelUp(const UserInfo& record, const CardInfo& card);
  // The stones paid, then the level raised; one delayed save.
  static Result LevelUp(UserInfo& record, CardInfo& card);
  static Result CheckUpgrade(const UserInfo& record, const CardInfo& card);
  // Copies and pearls paid, the upgrade level raised; one immediate save.
  // The pearls paid are left in paid.
  static Result Upgrade(UserInfo& record, CardInfo& card, BigInteger& paid);

  // The share of the copies gauge: copies over needed, clamped to 0..1; a
  // need of 0 (no upgrade left) is a full gauge.
  static float CopiesFill(int copies, int needed);

  // Pearls for opening slot number n (1 to 8); noPrice when the tables hold
  // none, so a missing row never opens a slot for free.
  static bool SlotOpenPrice(int n, BigInteger& price);
  // Opens the next closed slot for pearls; one immediate save.
  static Result OpenSlot(UserInfo& record, BigInteger& paid);

  // Pearls for the next level of the leader skill that grade (1 to 5)
  // opens, at its current level; false when the tables hold none.
  static bool LeaderSkillPrice(int grade, int level, BigInteger& price);
  // Pearls paid and the level raised together; one immediate save.
  static Result LevelUpLeaderSkill(UserInfo& record, const DatabaseSkill::LeaderSkillData& skill,
                                   int grade, BigInteger& paid);

  // The lowest upgrade level among the members, -1 when one is not owned
  // (5 for an empty member list).
  static int MinimumEnforcement(UserInfo& record, const DatabaseCard::CollectionData& row);
  static int MinimumEnforcement(UserInfo& record,
                                const DatabaseEquipment::EquipmentCollectionData& row);
  // A collection starts once every member is owned and rises while its
  // level stays below minimum; stored level -1 means not started.
  static bool CanAdvance(int storedLevel, int minimum);
  // Starts or raises one level; one immediate save.
  static Result AdvanceRelationship(UserInfo& record, const DatabaseCard::CollectionData& row);
  static Result AdvanceEquipCollection(UserInfo& record,
                                       const DatabaseEquipment::EquipmentCollectionData& row);
  // One bonus per started collection of the kind, in the record's order.
  static std::vector<BuffInfo> ActiveBuffs(UserInfo& record, bool isEquip);
  static float CollectionValue(float start, float increase, int level);
};
