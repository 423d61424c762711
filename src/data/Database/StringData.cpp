#include "data/Database/StringData.h"

#include "data/RowTable.h"

namespace Database {

bool StringData::isLoaded = false;
std::map<StringData::Key, std::shared_ptr<StringData>> StringData::StringDataMap;
std::vector<std::shared_ptr<StringData>> StringData::StringDataList;

const std::vector<Tabrel::QX::FieldBinding<StringData>>& StringData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StringData>> fields = {
      Tabrel::QX::Bind(&StringData::idx),  Tabrel::QX::Bind(&StringData::ko),
      Tabrel::QX::Bind(&StringData::en),   Tabrel::QX::Bind(&StringData::zhcn),
      Tabrel::QX::Bind(&StringData::zhtw), Tabrel::QX::Bind(&StringData::ja),
  };
  return fields;
}

void StringData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StringData>(StringDataMap, StringDataList, isLoaded, forceReload);
}

}  // namespace Database
