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

namespace DatabaseGacha {

// One level of the weapon draw: the total draws that raise it and the reward for reaching it.
class WeaponGachaLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // the gacha level
  // total weapon draws at which the level rises to the next; 0 never
  int weapon_gacha_levelup_count = 0;
  int weapon_gacha_levelup_reward_idx = 0;     // item id granted on reaching this level
  int weapon_gacha_levelup_reward_amount = 0;  // how many of that item

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "WeaponGachaLevelData";
  static constexpr const char* spreadSheetID = "1qwU5CijiayAfF5gjQXBD6OYVqmR1Z34Smcn3j8I2PUo";
  static constexpr const char* sheetID = "821349300";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, WeaponGachaLevelData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<WeaponGachaLevelData>> WeaponGachaLevelDataMap;
  static std::vector<std::shared_ptr<WeaponGachaLevelData>> WeaponGachaLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<WeaponGachaLevelData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const WeaponGachaLevelData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseGacha
