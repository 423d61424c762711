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
  static constexpr const char* spreadSheetID = "1KovHwqYWJcF1TZPAS5_qS4Ukr9jGmZWM9OWEAFiRN9o";
  static constexpr const char* sheetID = "149554760";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, NormalQuest>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<NormalQuest>> NormalQuestMap;
  static std::vector<std::shared_ptr<NormalQuest>> NormalQuestList;

  static const std::vector<Tabrel::QX::FieldBinding<NormalQuest>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const NormalQuest& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseQuest
