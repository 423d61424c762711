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

namespace DatabaseDestructionBattle {

// One stage of the gold destruction battle: the HP of its enemies and the gold paid per kill.
class DestructionBattleGoldStageData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;               // stage number within the battle kind, from 1
  int item_drop_amount = 0;  // gold per kill
  std::string enemy_hp;      // HP of every enemy of the stage, decimal text of a big integer

  static constexpr const char* kTableSet = "DatabaseDestructionBattle";
  static constexpr const char* kSheetName = "DestructionBattleGoldStageData";
  static constexpr const char* spreadSheetID = "1SL8Lza4yO-S-HkqQYnuC3vRJZlDqab-z8OW8u91fYbQ";
  static constexpr const char* sheetID = "90321279";
  using Key = int;
  using OnLoadedFromGoogleSheets =
      Tabrel::QX::OnLoadedFromGoogleSheets<Key, DestructionBattleGoldStageData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<DestructionBattleGoldStageData>>
      DestructionBattleGoldStageDataMap;
  static std::vector<std::shared_ptr<DestructionBattleGoldStageData>>
      DestructionBattleGoldStageDataList;

  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleGoldStageData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const DestructionBattleGoldStageData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseDestructionBattle
