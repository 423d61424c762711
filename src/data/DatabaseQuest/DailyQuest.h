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
  static constexpr const char* spreadSheetID = "1KovHwqYWJcF1TZPAS5_qS4Ukr9jGmZWM9OWEAFiRN9o";
  static constexpr const char* sheetID = "1920195864";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, DailyQuest>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<DailyQuest>> DailyQuestMap;
  static std::vector<std::shared_ptr<DailyQuest>> DailyQuestList;

  static const std::vector<Tabrel::QX::FieldBinding<DailyQuest>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const DailyQuest& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseQuest
