#pragma once

#include <memory>
#include <string>

#include "core/RecordJson.h"
#include "core/RecordWriter.h"
#include "player/E_QuestType.h"

namespace DatabaseQuest {
class QuestData;
}

// One quest entry of the record: for the main quest idx is the main-quest
// step, for daily and normal quests the quest kind. stateNum: 0 running,
// 1 done with the reward waiting, 2 reward taken. idx 0 is an empty entry.
class QuestInfo {
 public:
  int idx = 0;
  int type = 0;  // E_QuestType
  int value = 0;
  int stateNum = 0;

  QuestInfo() = default;
  QuestInfo(int idx, E_QuestType type) : idx(idx), type(static_cast<int>(type)) {}

  // The quest-kind row: for a main quest the one its main-quest row names.
  // Null for idx 0 or a missing row.
  std::shared_ptr<DatabaseQuest::QuestData> data() const;
  // idx for a main quest, the daily or normal row's order otherwise, 0 when
  // there is none.
  int order() const;

  void Write(RecordWriter& writer) const;
  static QuestInfo FromJson(const RecordJson::Json& json, const std::string& path);
};
