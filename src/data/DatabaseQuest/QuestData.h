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
  static constexpr const char* spreadSheetID = "1KovHwqYWJcF1TZPAS5_qS4Ukr9jGmZWM9OWEAFiRN9o";
  static constexpr const char* sheetID = "1943526031";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, QuestData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<QuestData>> QuestDataMap;
  static std::vector<std::shared_ptr<QuestData>> QuestDataList;

  static const std::vector<Tabrel::QX::FieldBinding<QuestData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const QuestData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseQuest
