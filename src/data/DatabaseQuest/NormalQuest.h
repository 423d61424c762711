#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseQuest {

// One repeatable quest, keyed by its quest kind; a claim pays per reached multiple of its goal.
class NormalQuest {
 public:
  // Columns, in column order; the first is the key.
  int quest_idx = 0;            // E_Quest kind
  int order = 0;                // only exposed by the quest record
  int quest_count = 0;          // goal per reward; must be positive
  int quest_reward_idx = 0;     // item id of the reward
  int quest_reward_amount = 0;  // amount paid per reached multiple of the goal

  static constexpr const char* kTableSet = "DatabaseQuest";
  static constexpr const char* kSheetName = "NormalQuest";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<NormalQuest>> NormalQuestMap;
  static std::vector<std::shared_ptr<NormalQuest>> NormalQuestList;

  static const std::vector<Tabrel::QX::FieldBinding<NormalQuest>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseQuest
