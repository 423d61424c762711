/*
 * Keeps the quest entries of the player record and converts them to and from JSON. Lookups and
 * reward checks scan the lists in order, while AddNormalQuest extends one and reports the change
 * through RecordChanges, which leads to a save.
 */
#include "player/UserInfoQuest.h"

#include <nlohmann/json.hpp>

#include "player/RecordChanges.h"

namespace {

// Returns a pointer into the vector, so adding or removing entries can invalidate it.
QuestInfo* FindQuest(std::vector<QuestInfo>& list, int questIdx) {
  for (QuestInfo& quest : list)
    if (quest.idx == questIdx) return &quest;
  return nullptr;
}

bool AnyWaiting(const std::vector<QuestInfo>& list) {
  for (const QuestInfo& quest : list)
    if (quest.stateNum == 1) return true;
  return false;
}

}  // namespace

QuestInfo* UserInfoQuest::GetNormalQuest(int questIdx) {
  return FindQuest(normalList, questIdx);
}
QuestInfo* UserInfoQuest::GetDailyQuest(int questIdx) {
  return FindQuest(dailyList, questIdx);
}
bool UserInfoQuest::IsExistNormalQuestToReward() const {
  return AnyWaiting(normalList);
}
bool UserInfoQuest::IsExistDailyQuestToReward() const {
  return AnyWaiting(dailyList);
}

void UserInfoQuest::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Key("mainQuest");
  if (mainQuest)
    mainQuest->Write(w);
  else
    w.Null();
  w.Records("dailyList", dailyList);
  w.Records("normalList", normalList);
  w.Member("isTutorialDone", isTutorialDone);
  w.EndObject();
}

UserInfoQuest UserInfoQuest::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  UserInfoQuest quest;
  if (const RecordJson::Json* main = RecordJson::Find(json, "mainQuest")) {
    // An explicit null, which Write produces when there is no main quest, is read back as none.
    if (main->is_null())
      quest.mainQuest.reset();
    else
      quest.mainQuest = QuestInfo::FromJson(*main, RecordJson::MemberPath(path, "mainQuest"));
  }
  RecordJson::ReadList(json, "dailyList", quest.dailyList, path);
  RecordJson::ReadList(json, "normalList", quest.normalList, path);
  RecordJson::Read(json, "isTutorialDone", quest.isTutorialDone, path);
  return quest;
}

// A quest already present is neither overwritten nor reported, so repeated calls keep its progress
// and cause no save.
void UserInfoQuest::AddNormalQuest(const QuestInfo& quest) {
  if (GetNormalQuest(quest.idx)) return;
  normalList.push_back(quest);
  RecordChanges::Changed(RecordChangeKind::quests);
}
