#pragma once

#include "player/E_InventoryItemType.h"
#include "player/UserInfo.h"

namespace DatabaseTreasure {
class TreasureData;
}

// The rules of treasures and books: the level-up chance that falls with the
// level, a try that spends one spare copy whether it succeeds or not, the
// turning of a maxed item's copy into a copy of another item of its group,
// the sale of copies once the whole group is maxed, and the bonus an item
// gives at a level (the one number the stat calculation and the screen share).
class TreasureRules {
 public:
  static constexpr int kMinChanceRow = 20;
  static constexpr int kNoCopy = 30012;
  static constexpr int kTryRefused = 30014;
  static constexpr int kTrySucceeded = 30013;
  static constexpr int kBelowMax = 30004;
  static constexpr int kNothingToExchange = 30017;
  static constexpr int kExchanged = 30015;
  static constexpr int kSaleLogType = 9;

  struct Result {
    int refusal = 0;       // text id; 0 when done
    bool success = false;  // a level-up try that raised the level
    int target = 0;        // the item that got the exchanged copy
    int diamonds = 0;      // paid for a sale
  };

  static std::shared_ptr<DatabaseTreasure::TreasureData> Row(int idx);
  static E_InventoryItemType KindOf(int idx);
  // clamp(1 - decrease x (level - 1), the lowest chance, 1).
  static float Chance(const DatabaseTreasure::TreasureData& row, int level);
  // The bonus at a level as the stat calculation adds it (0 at level 0).
  static float Bonus(const DatabaseTreasure::TreasureData& row, int level);
  // The diamonds for all spare copies of an item: the whole part of price x copies.
  static int SalePrice(int copies);
  static float UnitPrice();

  // One try with the shared random source; saves at once.
  static Result LevelUp(UserInfo& record, int idx);
  // A maxed item's spare copy goes to a random item of its group below its
  // maximum; delayed save.
  static Result Exchange(UserInfo& record, int idx);
  // Sells every spare copy of an item of a fully maxed group for diamonds.
  static Result Sell(UserInfo& record, int idx);
};
