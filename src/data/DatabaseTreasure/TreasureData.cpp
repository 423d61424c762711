// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseTreasure/TreasureData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseTreasure {

// Defines the one static table that treasures and books share, told apart by group_idx, and
// connects it to the shared row-table templates. The three operations differ only in what they
// hand over: the containers with the loaded flag, the containers with a callback, or a single row.
bool TreasureData::isLoaded = false;
std::map<TreasureData::Key, std::shared_ptr<TreasureData>> TreasureData::TreasureDataMap;
std::vector<std::shared_ptr<TreasureData>> TreasureData::TreasureDataList;

const std::vector<Tabrel::QX::FieldBinding<TreasureData>>& TreasureData::Fields() {
  // Bind takes its value type from the member pointer. stat1_value, increase_value and
  // level_up_rate_decrease bind as float and the other six as int, so changing a member's type in
  // the header changes its binding without an edit here.
  static const std::vector<Tabrel::QX::FieldBinding<TreasureData>> fields = {
      Tabrel::QX::Bind(&TreasureData::idx),
      Tabrel::QX::Bind(&TreasureData::group_idx),
      Tabrel::QX::Bind(&TreasureData::name_string_idx),
      Tabrel::QX::Bind(&TreasureData::buff_idx),
      Tabrel::QX::Bind(&TreasureData::description_string_idx),
      Tabrel::QX::Bind(&TreasureData::stat1_value),
      Tabrel::QX::Bind(&TreasureData::increase_value),
      Tabrel::QX::Bind(&TreasureData::max_level),
      Tabrel::QX::Bind(&TreasureData::level_up_rate_decrease),
  };
  return fields;
}

void TreasureData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<TreasureData>(TreasureDataMap, TreasureDataList, isLoaded, forceReload);
}

void TreasureData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<TreasureData>(TreasureDataMap, TreasureDataList, std::move(onLoaded),
                                           updateCurrentData);
}

void TreasureData::Write(const TreasureData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<TreasureData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseTreasure
