#pragma once

#include <string>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "player/RecordChange.h"

class UserInfo;

// The one way rewards enter the player record: first clears and battle
// drops, reward popups, mail, store packages and quest claims all grant a
// batch of stacks here. The batch is one record operation: each kind it
// touches is reported once (so the record is saved once, by the manager's
// policy), and the economy logs get one gain record per currency of the
// batch (diamonds, pearls, scrolls), with the source the reason names. A
// stack whose item the game does not know, or whose count is not positive,
// is skipped and logged.
class RewardGrant {
 public:
  // Why rewards are granted: the sources of its gains in the economy logs
  // (0: that currency's gains are not logged for this reason).
  struct Reason {
    std::string name;  // in log lines
    int diaSource = 0;
    int pearlSource = 0;
    int scrollSource = 0;
    // Also the diamonds-gained analytics event (a stage's first clear).
    bool diaGetEvent = false;
    // The record part the grant itself stands for besides what it adds
    // (the mail box's receipt), or none.
    bool isMail = false;
  };

  static const Reason kFirstClear;
  static const Reason kBattleDrop;
  static const Reason kOneMail;
  static const Reason kMail;  // a receive-all
  static const Reason kStorePackage;  // bought with money
  static const Reason kDiamondStore;
  static const Reason kMileageStore;
  static const Reason kMainQuest;
  static const Reason kTierReward;
  static const Reason kBattlePass;
  static const Reason kDiamondVideo;
  static const Reason kAttendance;
  static const Reason kIdleReward;
  static const Reason kDailyQuest;
  static const Reason kNormalQuest;
  static const Reason kLevelUp;

  // An id of a kind the inventory holds; cards need their table row.
  static bool IsKnownItem(int itemIdx);
  // Returns the stacks granted, in order. Nothing is granted without a
  // loaded record.
  static std::vector<InventoryItemInfo> Grant(const std::vector<InventoryItemInfo>& items,
                                              const Reason& reason);
  // The same grant to a given record (one grown offline, or the loaded one).
  static std::vector<InventoryItemInfo> Grant(UserInfo& record,
                                              const std::vector<InventoryItemInfo>& items,
                                              const Reason& reason);

 private:
  static bool Acceptable(const InventoryItemInfo& item, const Reason& reason);
  static void LogGains(const std::vector<InventoryItemInfo>& granted, const Reason& reason);
};
