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

// One level of the horse draw: the total draws that raise it and the reward for reaching it.
class HorseGachaLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // the gacha level
  // total horse draws at which the level rises to the next; 0 never
  int horse_gacha_levelup_count = 0;
  int horse_gacha_levelup_reward_idx = 0;     // item id granted on reaching this level
  int horse_gacha_levelup_reward_amount = 0;  // how many of that item

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "HorseGachaLevelData";
  static constexpr const char* spreadSheetID = "1qwU5CijiayAfF5gjQXBD6OYVqmR1Z34Smcn3j8I2PUo";
  static constexpr const char* sheetID = "124116816";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, HorseGachaLevelData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<HorseGachaLevelData>> HorseGachaLevelDataMap;
  static std::vector<std::shared_ptr<HorseGachaLevelData>> HorseGachaLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const HorseGachaLevelData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseGacha
