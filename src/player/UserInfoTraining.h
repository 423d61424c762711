#pragma once

#include <string>
#include <vector>

#include "core/E_Status.h"
#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "player/StampTabInfo.h"
#include "player/TrainingInfo.h"

namespace DatabaseSkill {
class LeaderSkillData;
}

// The training part of the player record (UserInfo::Training): trained stat
// levels, the five leader-skill levels and the stamp pages (five pages of
// five rows of six boxes). A box is addressed on its page by its managed
// index, row x 6 + position (0 to 29).
class UserInfoTraining {
 public:
  static constexpr int kLeaderSkillCount = 5;
  static constexpr int kStampTabCount = 5;
  std::vector<TrainingInfo> trainings;
  std::vector<int> leaderSkillLevels = std::vector<int>(kLeaderSkillCount, 0);
  std::vector<StampTabInfo> stamps = std::vector<StampTabInfo>(kStampTabCount);
  int nowStampTab = 0;

  // Sets every entry of the kind (adding one when none) and asks for a
  // delayed save.
  void SetTrainingLevel(E_Status kind, int level);
  int GetTrainingLevel(E_Status kind) const;
  // Skill id n uses entry (n - 1) mod 5; a stored 0 means level 1.
  void SetLeaderSkillLevel(int skillIdx, int level);
  int GetLeaderSkillLevel(int skillIdx);
  // The level cap of a leader skill at the player's tier.
  int GetLeaderSkillMaxLevel(const DatabaseSkill::LeaderSkillData& row) const;

  static int GetManagedIdx(int row, int position) { return row * 6 + position; }
  // The row of a managed index: 1 to 4 for 6 to 29, 0 for every other value.
  static int GetSlot(int managedIdx);
  static int GetBoxOrder(int managedIdx) { return managedIdx - GetSlot(managedIdx) * 6; }

  // Null when the tab or row does not exist.
  StampGradeInfo* GetStampGradeInfo(int tab, int row);
  // The page, created empty in its place when missing; null for a tab
  // outside 0 to 4.
  StampTabInfo* GetStamp(int tab);
  // Change one box and ask for a delayed save; a box that does not exist is
  // refused with an error.
  void SetLock(int tab, int managedIdx, bool isLocked);
  void SetStamp(int tab, int managedIdx, int abilityIdx);
  // The stamp tab the stamp panel opens on.
  void SetStampTab(int tab);
  // Whether the selected page has an empty box that the player's tier
  // allows (the training badge).
  bool IsExistEmptyStampSpace() const;

  // Brings the leader-skill levels and every stamp page to their length.
  void Repair();

  void Write(RecordWriter& writer) const;
  static UserInfoTraining FromJson(const RecordJson::Json& json, const std::string& path);

 private:
  StampBoxInfo* Box(int tab, int managedIdx);
  // The entry of a skill id, with the array brought to length first.
  int& LeaderSkillEntry(int skillIdx);
};
