#pragma once

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "player/E_StoreBuff.h"
#include "player/OrderedMap.h"

// The store part of the player record (UserInfo::Store): purchase counts
// against each product's limit, the permanent store buffs, the bought battle
// passes and the battle-pass rewards taken, and the four gacha levels.
// Granting a bought product saves at once; the other changes do not save.
class UserInfoStore {
 public:
  // What a battle pass counts.
  enum class E_BattlePass { NONE = 0, level = 1, stage = 2, tier = 3 };

  // Purchases of one product within its current limit period. limitType and
  // maxLimit are copied from the product at the first purchase.
  struct PurchaseInfo {
    int totalPurchaseCount = 0;
    DateTime lastDate;
    int limitType = 0;  // E_LimitType
    int maxLimit = 0;
    void Write(RecordWriter& writer) const;
    static PurchaseInfo FromJson(const RecordJson::Json& json, const std::string& path);
  };
  // Which rewards of one battle-pass step were taken.
  struct ReceivedInfo {
    bool isFreeReceived = false;
    bool isPassReceived = false;
    void Write(RecordWriter& writer) const;
    static ReceivedInfo FromJson(const RecordJson::Json& json, const std::string& path);
  };
  // Level and draw experience of one gacha kind.
  struct GachaInfo {
    int level = 1;
    int totalExp = 0;
    int lastReceiveRewardLevel = 0;
    // Adds draws to totalExp; a sum beyond the int range is refused.
    void AddExp(int count);
    void Write(RecordWriter& writer) const;
    static GachaInfo FromJson(const RecordJson::Json& json, const std::string& path);
  };

  static constexpr int kStoreBuffCount = 5;
  bool isIapPlayer = false;
  std::vector<bool> storeBuffs = std::vector<bool>(kStoreBuffCount, false);
  OrderedMap<int, PurchaseInfo> dicPurchaseInfo;
  OrderedMap<int, ReceivedInfo> dicReceivedInfo;
  GachaInfo cardGacha;
  GachaInfo weaponGacha;
  GachaInfo horseGacha;
  GachaInfo treasureGacha;
  OrderedMap<int, bool> storeBattlePass;

  // Whether the product can be bought now; false (with an error) when the
  // store has no such product.
  bool CanPurchase(int productIdx) const;
  // Counts one purchase against the product's limit (no save).
  void SetPurchaseLimitInfo(int productIdx);
  // Grants a bought product by its app-store identifier, or by its id: its
  // contents, its battle pass or store buffs, its purchase count; then saves
  // at once. False (nothing granted) for an unknown product.
  bool SetPurchase(const std::string& appStoreProductId);
  bool SetPurchase(int productIdx);
  bool GetBuff(E_StoreBuff buff) const;
  bool IsAdRemoved() const { return isIapPlayer; }
  bool IsReceived(int rewardIdx, bool isFree) const;
  void SetReceived(int rewardIdx, bool isFree);
  bool IsPurchasedBattlePass(int passIdx) const;
  // Whether a battle-pass reward of the tab (1, 2, 3; any other: all) can be
  // taken.
  bool HasAlarmForBattlePass(int tab) const;

  // Brings storeBuffs to its length.
  void Repair();

  void Write(RecordWriter& writer) const;
  static UserInfoStore FromJson(const RecordJson::Json& json, const std::string& path);
};
