#include "data/Database/StatusData.h"

#include "data/RowTable.h"

namespace Database {

bool StatusData::isLoaded = false;
std::map<StatusData::Key, std::shared_ptr<StatusData>> StatusData::StatusDataMap;
std::vector<std::shared_ptr<StatusData>> StatusData::StatusDataList;

const std::vector<Tabrel::QX::FieldBinding<StatusData>>& StatusData::Fields() {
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

}  // namespace Database
