#pragma once

// Text ids of the growth and quest screens' own labels (tabs, buttons,
// headings), kept in the string table like every text the player reads.
class GrowthText {
 public:
  static constexpr int kGrowthTab = 46101;
  static constexpr int kStampTab = 46102;
  static constexpr int kReset = 46103;
  static constexpr int kStatPoints = 46104;
  static constexpr int kNormalTab = 46105;
  static constexpr int kDailyTab = 46106;
  static constexpr int kClaim = 46107;
  static constexpr int kClaimed = 46108;
  static constexpr int kQuestTitle = 46109;
  static constexpr int kLevelUpTitle = 46110;
  static constexpr int kProfileTitle = 46111;
  static constexpr int kInfoTab = 46112;
  static constexpr int kTierTab = 46113;
  static constexpr int kCompoundTitle = 46114;
  static constexpr int kMainQuest = 46115;
  static constexpr int kAllMainQuestsDone = 46116;
  static constexpr int kStampSlot = 46117;
  static constexpr int kTierReward = 46118;
  static constexpr int kTierBattle = 46119;
  static constexpr int kPortrait = 46120;
  static constexpr int kCompoundAll = 46121;
  static constexpr int kCompound = 46122;
  static constexpr int kCopies = 46123;
  static constexpr int kRewardsPaid = 46124;
};
