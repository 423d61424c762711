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

// One level of the card draw: the total draws that raise it and the reward for reaching it.
class CardGachaLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // the gacha level
  // total card draws at which the level rises to the next; 0 never
  int card_gacha_levelup_count = 0;
  int card_gacha_levelup_reward_idx = 0;     // 9000 + the grade of the random cards granted
  int card_gacha_levelup_reward_amount = 0;  // number of those cards; 0 or less gives none

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "CardGachaLevelData";
  static constexpr const char* spreadSheetID = "1qwU5CijiayAfF5gjQXBD6OYVqmR1Z34Smcn3j8I2PUo";
  static constexpr const char* sheetID = "767082342";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, CardGachaLevelData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardGachaLevelData>> CardGachaLevelDataMap;
  static std::vector<std::shared_ptr<CardGachaLevelData>> CardGachaLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const CardGachaLevelData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseGacha
