// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"
#include "data/RowReload.h"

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
  static constexpr const char* spreadSheetID = "1KovHwqYWJcF1TZPAS5_qS4Ukr9jGmZWM9OWEAFiRN9o";
  static constexpr const char* sheetID = "356505068";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, MainQuest>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<MainQuest>> MainQuestMap;
  static std::vector<std::shared_ptr<MainQuest>> MainQuestList;

  static const std::vector<Tabrel::QX::FieldBinding<MainQuest>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const MainQuest& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseQuest
