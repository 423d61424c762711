#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseQuest {

// The name and explanation texts of one quest kind (an E_Quest value).
class QuestData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // E_Quest value
  int quest_name_string_idx = 0;
  int quest_explain_string_idx = 0;  // text id of the explanation; {0} is the goal
  int daily = 0;                     // not read by the game
  int normal = 0;                    // not read by the game

  static constexpr const char* kTableSet = "DatabaseQuest";
  static constexpr const char* kSheetName = "QuestData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<QuestData>> QuestDataMap;
  static std::vector<std::shared_ptr<QuestData>> QuestDataList;

  static const std::vector<Tabrel::QX::FieldBinding<QuestData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseQuest
