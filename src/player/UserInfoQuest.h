#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "player/QuestInfo.h"

// The quest part of the player record (UserInfo::Quest): the current main
// quest (none in a new record), the daily and normal quest lists and the
// tutorial flag. The quest manager creates, counts and completes the
// entries; the record never saves by itself.
class UserInfoQuest {
 public:
  std::optional<QuestInfo> mainQuest;
  std::vector<QuestInfo> dailyList;
  std::vector<QuestInfo> normalList;
  bool isTutorialDone = false;

  // The first entry with that quest kind, or null.
  QuestInfo* GetNormalQuest(int questIdx);
  // Adds a normal quest the record does not hold yet; one it holds stays.
  void AddNormalQuest(const QuestInfo& quest);
  QuestInfo* GetDailyQuest(int questIdx);
  // Some entry waits for its reward (state 1).
  bool IsExistNormalQuestToReward() const;
  bool IsExistDailyQuestToReward() const;

  void Write(RecordWriter& writer) const;
  static UserInfoQuest FromJson(const RecordJson::Json& json, const std::string& path);
};
