// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/StampProbabilityData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Stores the weights of stamp grades per stamp group and ties them to the shared row-table
// templates. The map is keyed by idx alone, so finding the weights of one group means going
// through the rows and comparing group_idx. Loading and live reload address the same two
// containers, and writing sends one row without them.
bool StampProbabilityData::isLoaded = false;
std::map<StampProbabilityData::Key, std::shared_ptr<StampProbabilityData>>
StampProbabilityData::StampProbabilityDataMap;
std::vector<std::shared_ptr<StampProbabilityData>> StampProbabilityData::StampProbabilityDataList;

// The order matches the columns declared in the class, key first; keep the two in step when a
// column is added or moved.
const std::vector<Tabrel::QX::FieldBinding<StampProbabilityData>>& StampProbabilityData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StampProbabilityData>> fields = {
      Tabrel::QX::Bind(&StampProbabilityData::idx),
      Tabrel::QX::Bind(&StampProbabilityData::group_idx),
      Tabrel::QX::Bind(&StampProbabilityData::grade_idx),
      Tabrel::QX::Bind(&StampProbabilityData::probability_value),
  };
  return fields;
}

void StampProbabilityData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StampProbabilityData>(StampProbabilityDataMap, StampProbabilityDataList,
                                                 isLoaded, forceReload);
}

// onLoaded arrives by value and is moved on, so it must not be used after this call.
// updateCurrentData is passed unchanged.
void StampProbabilityData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                          bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<StampProbabilityData>(
      StampProbabilityDataMap, StampProbabilityDataList, std::move(onLoaded), updateCurrentData);
}

void StampProbabilityData::Write(const StampProbabilityData& data,
                                 std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<StampProbabilityData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
