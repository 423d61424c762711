// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseTraining/TrainingData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseTraining {

// Defines the static table of gold-trained stats and passes it to the shared row-table templates.
// Load also hands over isLoaded and the force flag, LoadFromGoogle a callback and an update flag,
// and Write just one row with its callback.
bool TrainingData::isLoaded = false;
std::map<TrainingData::Key, std::shared_ptr<TrainingData>> TrainingData::TrainingDataMap;
std::vector<std::shared_ptr<TrainingData>> TrainingData::TrainingDataList;

const std::vector<Tabrel::QX::FieldBinding<TrainingData>>& TrainingData::Fields() {
  // Keep the header's column order. levelup_price_increase_max_level and max_level are both int,
  // so swapping their lines would still compile, yet each limit would be bound in the other's
  // place.
  static const std::vector<Tabrel::QX::FieldBinding<TrainingData>> fields = {
      Tabrel::QX::Bind(&TrainingData::idx),
      Tabrel::QX::Bind(&TrainingData::status_idx),
      Tabrel::QX::Bind(&TrainingData::levelup_training_value),
      Tabrel::QX::Bind(&TrainingData::basic_price),
      Tabrel::QX::Bind(&TrainingData::levelup_price_multiplier),
      Tabrel::QX::Bind(&TrainingData::levelup_price_increase_max_level),
      Tabrel::QX::Bind(&TrainingData::max_level),
  };
  return fields;
}

void TrainingData::Load(bool forceReload) {
  // Whether a repeated call reads the rows again is left to LoadRowTable, which receives both
  // isLoaded and forceReload.
  Tabrel::QX::LoadRowTable<TrainingData>(TrainingDataMap, TrainingDataList, isLoaded, forceReload);
}

void TrainingData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<TrainingData>(TrainingDataMap, TrainingDataList, std::move(onLoaded),
                                           updateCurrentData);
}

void TrainingData::Write(const TrainingData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<TrainingData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseTraining
