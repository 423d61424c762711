// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/CardMergeData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Defines the static storage for the card compounding rows and joins that row type to the shared
// table templates. Load and LoadFromGoogle hand over the same map and list, so both paths work on
// one pair of containers. Write takes a single row and passes neither container.
bool CardMergeData::isLoaded = false;
std::map<CardMergeData::Key, std::shared_ptr<CardMergeData>> CardMergeData::CardMergeDataMap;
std::vector<std::shared_ptr<CardMergeData>> CardMergeData::CardMergeDataList;

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Entries follow the column order, with the key idx first.
const std::vector<Tabrel::QX::FieldBinding<CardMergeData>>& CardMergeData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardMergeData>> fields = {
      Tabrel::QX::Bind(&CardMergeData::idx),
      Tabrel::QX::Bind(&CardMergeData::base_grade),
      Tabrel::QX::Bind(&CardMergeData::result_grade),
      Tabrel::QX::Bind(&CardMergeData::rate),
  };
  return fields;
}

void CardMergeData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardMergeData>(CardMergeDataMap, CardMergeDataList, isLoaded,
                                          forceReload);
}

// isLoaded is not among the arguments here, unlike in Load.
void CardMergeData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardMergeData>(CardMergeDataMap, CardMergeDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void CardMergeData::Write(const CardMergeData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardMergeData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
