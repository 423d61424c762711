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

namespace DatabaseTraining {

// One stat trained with gold: the gain per training level and the gold price curve.
class TrainingData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                         // row id
  int status_idx = 0;                  // E_Status trained
  float levelup_training_value = 0;    // stat gained per training level
  int basic_price = 0;                 // base B of the gold price formula
  float levelup_price_multiplier = 0;  // growth r of the gold price formula
  // level M after which the price grows by a constant step
  int levelup_price_increase_max_level = 0;
  int max_level = 0;

  static constexpr const char* kTableSet = "DatabaseTraining";
  static constexpr const char* kSheetName = "TrainingData";
  static constexpr const char* spreadSheetID = "14M-4Bvkc-nLuHKafDaKoTNq_586XoPIJCtWsJKuehF8";
  static constexpr const char* sheetID = "1009830271";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, TrainingData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<TrainingData>> TrainingDataMap;
  static std::vector<std::shared_ptr<TrainingData>> TrainingDataList;

  static const std::vector<Tabrel::QX::FieldBinding<TrainingData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const TrainingData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseTraining
