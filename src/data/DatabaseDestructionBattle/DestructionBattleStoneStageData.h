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

// One stage of the stone destruction battle: the HP of its enemies and the equipment enchant stones
// paid per kill.
class DestructionBattleStoneStageData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;               // stage number within the battle kind, from 1
  int item_drop_amount = 0;  // equipment enchant stones per kill
  std::string enemy_hp;      // HP of every enemy of the stage, decimal text of a big integer

  static constexpr const char* kTableSet = "DatabaseDestructionBattle";
  static constexpr const char* kSheetName = "DestructionBattleStoneStageData";
  static constexpr const char* spreadSheetID = "1SL8Lza4yO-S-HkqQYnuC3vRJZlDqab-z8OW8u91fYbQ";
  static constexpr const char* sheetID = "1413509473";
  using Key = int;
  using OnLoadedFromGoogleSheets =
      Tabrel::QX::OnLoadedFromGoogleSheets<Key, DestructionBattleStoneStageData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<DestructionBattleStoneStageData>>
      DestructionBattleStoneStageDataMap;
  static std::vector<std::shared_ptr<DestructionBattleStoneStageData>>
      DestructionBattleStoneStageDataList;

  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleStoneStageData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const DestructionBattleStoneStageData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseDestructionBattle
