#include "data/Database/CommonData.h"

#include "data/RowTable.h"

namespace Database {

bool CommonData::isLoaded = false;
std::map<CommonData::Key, std::shared_ptr<CommonData>> CommonData::CommonDataMap;
std::vector<std::shared_ptr<CommonData>> CommonData::CommonDataList;

const std::vector<Tabrel::QX::FieldBinding<CommonData>>& CommonData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CommonData>> fields = {
      Tabrel::QX::Bind(&CommonData::idx),
      Tabrel::QX::Bind(&CommonData::key),
      Tabrel::QX::Bind(&CommonData::value),
  };
  return fields;
}

void CommonData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CommonData>(CommonDataMap, CommonDataList, isLoaded, forceReload);
}

}  // namespace Database
