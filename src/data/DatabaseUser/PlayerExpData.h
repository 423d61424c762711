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

namespace DatabaseUser {

// Experience needed for one player level (from level 2 up) and the items granted on reaching it.
// The last row is the top level.
class PlayerExpData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                  // the level reached
  std::string exp_accumalated;  // not read by the game
  // experience from level idx - 1 to idx: plain decimal digits of a big integer
  std::string exp_need;
  std::vector<std::optional<InventoryItemInfo>> level_up_reward;

  static constexpr const char* kTableSet = "DatabaseUser";
  static constexpr const char* kSheetName = "PlayerExpData";
  static constexpr const char* spreadSheetID = "1SBJb2L1_yD69Ax70IzWyPG4t1RCIE2jTzqAVoGhbcDo";
  static constexpr const char* sheetID = "1798494887";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, PlayerExpData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<PlayerExpData>> PlayerExpDataMap;
  static std::vector<std::shared_ptr<PlayerExpData>> PlayerExpDataList;

  static const std::vector<Tabrel::QX::FieldBinding<PlayerExpData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const PlayerExpData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseUser
