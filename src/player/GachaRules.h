#pragma once

#include <vector>

#include "core/InventoryItemInfo.h"
#include "data/E_Grade.h"
#include "player/E_Gacha.h"
#include "player/UserInfo.h"

// The rules of the draws: batch prices, what a paid batch draws from the
// prize pool of the kind's gacha level and grants, the gacha experience and
// levels, and the level rewards. A draw is applied whole at the press
// (diamonds, items, experience) and saved once; the reveal afterwards only
// shows it. Draws use the shared seeded random source.
class GachaRules {
 public:
  static constexpr int kOrders = 3;
  static constexpr int kNotEnoughDia = 60016;
  static constexpr int kAllMax = 30019;
  static constexpr int kEmptyPool = 60023;
  static constexpr int kNothingToClaim = 60022;
  static constexpr int kCardRewardBase = 9000;

  // One accepted (or refused) batch.
  struct Draw {
    E_Gacha type = E_Gacha::card;
    int order = 0;
    int count = 0;
    int price = 0;
    int refusal = 0;         // text id of the refusal toast; 0 when accepted
    std::vector<int> items;  // card ids for cards, item ids otherwise, in reveal order
    std::vector<bool> isNew; // per item: not owned before the batch (not for cards)
    std::vector<int> announced;  // the grade 5 items of the batch, for the world chat
    bool accepted() const { return refusal == 0; }
  };
  // Where a kind stands on its level table.
  struct Progress {
    int level = 1;
    bool isMax = false;
    int progress = 0;  // draws made within the level
    int need = 0;      // draws the level takes
    float fill = 1;
  };
  struct Claim {
    int refusal = 0;
    std::vector<InventoryItemInfo> items;
  };

  static UserInfo::Store::GachaInfo& Info(UserInfo::Store& store, E_Gacha type);
  // The single-draw price (common rows 21 to 24), never below 0.
  static int SinglePrice(E_Gacha type);
  // Orders 0, 1, 2: 1, 10 and 50 singles; treasures 1, 11 and 55.
  static int GetPrice(E_Gacha type, int order);
  static int BatchSize(int order);
  // The main-quest step that unlocks the kind (for the locked toast).
  static int UnlockValue(E_Gacha type);
  // Whether the player has opened this kind of draw (false with no unlock rules running).
  static bool IsOpen(E_Gacha type);
  // The diamond log's "type_id": order + 1, 4, 7 or 10 by kind.
  static int DiaLogTypeId(E_Gacha type, int order);
  // Weapons and horses 1 to 5 by rank band; 0 for every other id.
  static E_Grade GetItemGrade(int itemIdx);
  // The highest level of the kind's level table (0 for treasures or an empty table).
  static int TopLevel(E_Gacha type);
  // Total draws at which the level is left; 0 when never or when the row is missing.
  static int LevelUpCount(E_Gacha type, int level);
  static Progress GetProgress(const UserInfo::Store::GachaInfo& info, E_Gacha type);
  // Whether the level's prize pool can give anything.
  static bool HasPrizes(E_Gacha type, int level);
  // The kind panel's badge: a level from 2 up with its reward not claimed.
  static bool HasUnclaimedReward(const UserInfo::Store::GachaInfo& info);

  // The refusal a batch would meet now (0 when it may go): every treasure and
  // book at its maximum, too few diamonds, an empty prize pool.
  static int CheckDraw(UserInfo& record, E_Gacha type, int order);
  // Pays and draws a batch: diamonds, quests, the diamond log, items, gacha
  // experience, then one immediate save. A refused batch changes nothing.
  static Draw Buy(UserInfo& record, E_Gacha type, int order);

  // Grants every reached, unclaimed level reward at once, from the level
  // after the last claimed one to the current level or the table's end;
  // one immediate save.
  static Claim ClaimLevelRewards(UserInfo& record, E_Gacha type);
  // The reward of a level row: item id and amount (the card table's id is
  // 9000 + a grade).
  static InventoryItemInfo LevelReward(E_Gacha type, int level);

  // Adds a batch's draws to the kind's experience and rises at most one level.
  static void SetGachaExp(UserInfo::Store::GachaInfo& info, E_Gacha type, int count);

 private:
  static int DrawLevel(UserInfo::Store::GachaInfo& info);
  static void DrawItems(UserInfo& record, Draw& draw, int level);
  static void Grant(UserInfo& record, const Draw& draw);
  static void CountQuests(E_Gacha type, int count);
};
