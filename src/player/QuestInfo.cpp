/*
 * Links a quest entry to its table rows and converts it to and from its JSON object. Write and
 * FromJson have to agree on the four keys, or a stored entry would not read back.
 */
#include "player/QuestInfo.h"

#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "player/RecordTables.h"

std::shared_ptr<DatabaseQuest::QuestData> QuestInfo::data() const {
  if (idx == 0) return nullptr;
  if (type == static_cast<int>(E_QuestType::main)) {
    // A main quest takes two lookups, since its idx numbers a step of the chain and the step's row
    // names the quest kind; daily and normal entries hold the kind directly.
    auto step = RecordTables::MainQuest(idx);
    return step ? RecordTables::Quest(step->quest_idx) : nullptr;
  }
  return RecordTables::Quest(idx);
}

int QuestInfo::order() const {
  if (idx == 0) return 0;
  // The type comes from stored data as a plain int, so a value outside the enum matches no case
  // and ends at the 0 below.
  switch (static_cast<E_QuestType>(type)) {
    case E_QuestType::main:
      return idx;
    case E_QuestType::daily: {
      auto row = RecordTables::DailyQuest(idx);
      return row ? row->order : 0;
    }
    case E_QuestType::normal: {
      auto row = RecordTables::NormalQuest(idx);
      return row ? row->order : 0;
    }
  }
  return 0;
}

void QuestInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("idx", idx);
  w.Member("type", type);
  w.Member("value", value);
  w.Member("stateNum", stateNum);
  w.EndObject();
}

QuestInfo QuestInfo::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  QuestInfo info;
  RecordJson::Read(json, "idx", info.idx, path);
  RecordJson::Read(json, "type", info.type, path);
  RecordJson::Read(json, "value", info.value, path);
  RecordJson::Read(json, "stateNum", info.stateNum, path);
  return info;
}
