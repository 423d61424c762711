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

// One box of the stamp panel (six boxes per stamp slot) and the tier from which it can be used.
class StampData {
 public:
  // Columns, in column order; the first is the key.
  int managed_idx = 0;         // stamp slot x 6 + box position
  int stamp_idx = 0;           // the stamp slot, from 0
  int status_slot = 0;         // the box's position in its slot, 0 to 5
  int usertier_condition = 0;  // lowest player tier at which the box is usable
  int stamp_group_idx = 0;     // not read by the game

  static constexpr const char* kTableSet = "DatabaseTraining";
  static constexpr const char* kSheetName = "StampData";
  static constexpr const char* spreadSheetID = "14M-4Bvkc-nLuHKafDaKoTNq_586XoPIJCtWsJKuehF8";
  static constexpr const char* sheetID = "1726354390";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, StampData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StampData>> StampDataMap;
  static std::vector<std::shared_ptr<StampData>> StampDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StampData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const StampData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseTraining
