// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/Database/StatusData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace Database {

// Keeps the stat-kind rows in one static map and one static list, with a flag that starts false
// until a load has run. Load hands all three to the row template, while LoadFromGoogle hands over
// the two containers and a callback. Write passes on a single row and leaves the containers out of
// the call.
bool StatusData::isLoaded = false;
std::map<StatusData::Key, std::shared_ptr<StatusData>> StatusData::StatusDataMap;
std::vector<std::shared_ptr<StatusData>> StatusData::StatusDataList;

const std::vector<Tabrel::QX::FieldBinding<StatusData>>& StatusData::Fields() {
  // The columns mix int and float members, yet one vector holds them all because each binding has
  // the same FieldBinding type. Read the pairs across, then down: idx, name_idx, default_value,
  // display_string, display_type.
  static const std::vector<Tabrel::QX::FieldBinding<StatusData>> fields = {
      Tabrel::QX::Bind(&StatusData::idx),           Tabrel::QX::Bind(&StatusData::name_idx),
      Tabrel::QX::Bind(&StatusData::default_value), Tabrel::QX::Bind(&StatusData::display_string),
      Tabrel::QX::Bind(&StatusData::display_type),
  };
  return fields;
}

void StatusData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StatusData>(StatusDataMap, StatusDataList, isLoaded, forceReload);
}

void StatusData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<StatusData>(StatusDataMap, StatusDataList, std::move(onLoaded),
                                         updateCurrentData);
}

void StatusData::Write(const StatusData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<StatusData>(data, std::move(onWriteCallback));
}

}  // namespace Database
