/*
 * Keeps trained stat levels, leader-skill levels and stamp boxes in memory and converts them to
 * and from JSON. Each setter changes its field first and then reports a profile change through
 * RecordChanges, while the getters report nothing. Box edits go through Box, which splits a
 * managed index with GetSlot and GetBoxOrder and checks both parts against the real vector sizes.
 * Where a player tier matters it is read from UserInfoManager, and a missing user counts as tier
 * 0.
 */
#include "player/UserInfoTraining.h"

#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseTraining/StampData.h"
#include "engine/Log.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

void UserInfoTraining::SetTrainingLevel(E_Status kind, int level) {
  bool found = false;
  // The scan does not stop at the first match, so duplicate entries of one kind all get the same
  // level and GetTrainingLevel, which returns the first, agrees with them.
  for (TrainingInfo& info : trainings) {
    if (info.type != static_cast<int>(kind)) continue;
    info.level = level;
    found = true;
  }
  if (!found) trainings.push_back(TrainingInfo{static_cast<int>(kind), level});
  RecordChanges::Changed(RecordChangeKind::profile);
}

int UserInfoTraining::GetTrainingLevel(E_Status kind) const {
  for (const TrainingInfo& info : trainings)
    if (info.type == static_cast<int>(kind)) return info.level;
  return 0;
}

int& UserInfoTraining::LeaderSkillEntry(int skillIdx) {
  if (leaderSkillLevels.size() != kLeaderSkillCount) leaderSkillLevels.resize(kLeaderSkillCount, 0);
  // Adding the count before the second modulo keeps the index in 0 to 4 even for ids below 1,
  // since % can give a negative result. Id 6 gives 5 % 5 = 0; id 0 gives (-1 + 5) % 5 = 4.
  int i = ((skillIdx - 1) % kLeaderSkillCount + kLeaderSkillCount) % kLeaderSkillCount;
  return leaderSkillLevels[i];
}

void UserInfoTraining::SetLeaderSkillLevel(int skillIdx, int level) {
  LeaderSkillEntry(skillIdx) = level < 1 ? 1 : level;
  RecordChanges::Changed(RecordChangeKind::profile);
}

int UserInfoTraining::GetLeaderSkillLevel(int skillIdx) {
  int& entry = LeaderSkillEntry(skillIdx);
  // Writes the 1 back into the array, which is why this getter is not const; no change is reported
  // for it.
  if (entry <= 0) entry = 1;
  return entry;
}

// Picks the first entry whose tier limit is not below the player's tier. With limits 5, 11, 17 and
// tier 7, entry 1 matches and "LeaderSkillLimit2" is read; when no entry matches, i stays 5 and
// "LeaderSkillLimit6" is used.
int UserInfoTraining::GetLeaderSkillMaxLevel(const DatabaseSkill::LeaderSkillData& row) const {
  const UserInfoUser* user = UserInfoManager::user();
  int tier = user ? user->userTier : 0;
  int i = 5;
  for (size_t k = 0; k < row.level_limit_by_tier_idxs.size(); ++k) {
    if (row.level_limit_by_tier_idxs[k] >= tier) {
      i = static_cast<int>(k);
      break;
    }
  }
  return static_cast<int>(RecordTables::CommonValue("LeaderSkillLimit" + std::to_string(i + 1)));
}

int UserInfoTraining::GetSlot(int managedIdx) {
  // An index past 29 maps to row 0, so GetBoxOrder returns it whole (30 stays 30) and Box refuses
  // it as a position. For a valid 17 the row is 2 and the position 17 - 12 = 5.
  if (managedIdx < 6 || managedIdx > 29) return 0;
  return managedIdx / 6;
}

StampGradeInfo* UserInfoTraining::GetStampGradeInfo(int tab, int row) {
  if (tab < 0 || tab >= static_cast<int>(stamps.size())) return nullptr;
  std::vector<StampGradeInfo>& rows = stamps[tab].gradeInfo;
  if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
  return &rows[row];
}

StampTabInfo* UserInfoTraining::GetStamp(int tab) {
  if (tab < 0 || tab >= kStampTabCount) return nullptr;
  // Growing the vector can move the pages, so pointers obtained earlier from GetStamp or
  // GetStampGradeInfo must not be used after this.
  if (tab >= static_cast<int>(stamps.size())) stamps.resize(kStampTabCount);
  return &stamps[tab];
}

StampBoxInfo* UserInfoTraining::Box(int tab, int managedIdx) {
  StampGradeInfo* row = GetStampGradeInfo(tab, GetSlot(managedIdx));
  int position = GetBoxOrder(managedIdx);
  if (!row || position < 0 || position >= static_cast<int>(row->boxes.size())) {
    engine::Log::Error("stamp box " + std::to_string(managedIdx) + " of page " +
                       std::to_string(tab) + " does not exist");
    return nullptr;
  }
  return &row->boxes[position];
}

void UserInfoTraining::SetLock(int tab, int managedIdx, bool isLocked) {
  StampBoxInfo* box = Box(tab, managedIdx);
  if (!box) return;
  box->isLocked = isLocked;
  RecordChanges::Changed(RecordChangeKind::profile);
}

void UserInfoTraining::SetStamp(int tab, int managedIdx, int abilityIdx) {
  StampBoxInfo* box = Box(tab, managedIdx);
  if (!box) return;
  box->idx = abilityIdx;
  RecordChanges::Changed(RecordChangeKind::profile);
}

bool UserInfoTraining::IsExistEmptyStampSpace() const {
  const UserInfoUser* user = UserInfoManager::user();
  int tier = user ? user->userTier : 0;
  // nowStampTab is stored unchecked by SetStampTab, so the range is tested here before indexing.
  if (nowStampTab < 0 || nowStampTab >= static_cast<int>(stamps.size())) return false;
  const StampTabInfo& tab = stamps[nowStampTab];
  for (int row = 0; row < static_cast<int>(tab.gradeInfo.size()); ++row) {
    const std::vector<StampBoxInfo>& boxes = tab.gradeInfo[row].boxes;
    for (int position = 0; position < static_cast<int>(boxes.size()); ++position) {
      auto slot = RecordTables::StampSlot(GetManagedIdx(row, position));
      if (!slot) {
        engine::Log::Error("stamp slot row missing: " +
                           std::to_string(GetManagedIdx(row, position)));
        continue;
      }
      // An ability idx of 0 marks a box as empty. Boxes above the player's tier are passed over,
      // and a box without a slot row is logged and skipped without ending the search.
      if (slot->usertier_condition <= tier && boxes[position].idx == 0) return true;
    }
  }
  return false;
}

void UserInfoTraining::Repair() {
  leaderSkillLevels.resize(kLeaderSkillCount, 0);
  // The page count is fixed before the loop so that newly added pages are repaired too; surplus
  // pages are dropped.
  stamps.resize(kStampTabCount);
  for (StampTabInfo& tab : stamps) tab.Repair();
}

void UserInfoTraining::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Records("trainings", trainings);
  w.Ints("leaderSkillLevels", leaderSkillLevels);
  w.Records("stamps", stamps);
  w.Member("nowStampTab", nowStampTab);
  w.EndObject();
}

UserInfoTraining UserInfoTraining::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  UserInfoTraining training;
  RecordJson::ReadList(json, "trainings", training.trainings, path);
  RecordJson::Read(json, "leaderSkillLevels", training.leaderSkillLevels, path);
  RecordJson::ReadFixedArray(json, "stamps", training.stamps, path);
  RecordJson::Read(json, "nowStampTab", training.nowStampTab, path);
  return training;
}

void UserInfoTraining::SetStampTab(int tab) {
  nowStampTab = tab;
  RecordChanges::Changed(RecordChangeKind::profile);
}
