#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseQuest {

// One daily quest, keyed by its quest kind; every row becomes a daily quest again at each daily
// reset.
class DailyQuest {
 public:
  // Columns, in column order; the first is the key.
  int quest_idx = 0;    // E_Quest kind
  int order = 0;        // the box of the row with order 1 also shows the time to the next reset
  int quest_count = 0;  // goal
  int quest_reward_idx = 0;  // item id of the reward
  int quest_reward_amount = 0;

  static constexpr const char* kTableSet = "DatabaseQuest";
  static constexpr const char* kSheetName = "DailyQuest";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<DailyQuest>> DailyQuestMap;
  static std::vector<std::shared_ptr<DailyQuest>> DailyQuestList;

  static const std::vector<Tabrel::QX::FieldBinding<DailyQuest>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseQuest
