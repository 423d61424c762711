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

namespace DatabaseAttributeStoneBattle {

// One named tuning value of the attribute-stone battle, read by its exact key; the only table keyed
// by text.
class BattleData {
 public:
  // Columns, in column order; the first is the key.
  std::string key;  // name of the value
  float value = 0;

  static constexpr const char* kTableSet = "DatabaseAttributeStoneBattle";
  static constexpr const char* kSheetName = "BattleData";
  static constexpr const char* spreadSheetID = "1lGRh7tU468W88btWUgVqXauE7ZqLgjvSuXEhjCgws-o";
  static constexpr const char* sheetID = "1564563071";
  using Key = std::string;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, BattleData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<BattleData>> BattleDataMap;
  static std::vector<std::shared_ptr<BattleData>> BattleDataList;

  static const std::vector<Tabrel::QX::FieldBinding<BattleData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const BattleData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseAttributeStoneBattle
