#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseQuest {

// One step of the numbered main-quest chain: the objective, its texts and its reward.
class MainQuest {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;        // step number, from 1
  int quest_idx = 0;  // E_Quest kind asked for
  // goal: a count to reach, or a state (stage, tier, level) for absolute kinds
  int quest_count = 0;
  int main_quest_title_idx = 0;
  int main_quest_explain_idx = 0;  // text id of the explanation; {0} is quest_count
  int quest_mini_string_idx = 0;   // text id of the short objective line; {0} is quest_count
  int quest_reward_idx = 0;        // item id of the reward
  int quest_reward_amount = 0;

  static constexpr const char* kTableSet = "DatabaseQuest";
  static constexpr const char* kSheetName = "MainQuest";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<MainQuest>> MainQuestMap;
  static std::vector<std::shared_ptr<MainQuest>> MainQuestList;

  static const std::vector<Tabrel::QX::FieldBinding<MainQuest>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseQuest
