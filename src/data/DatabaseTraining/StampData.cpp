#include "data/DatabaseTraining/StampData.h"

#include "data/RowTable.h"

namespace DatabaseTraining {

bool StampData::isLoaded = false;
std::map<StampData::Key, std::shared_ptr<StampData>> StampData::StampDataMap;
std::vector<std::shared_ptr<StampData>> StampData::StampDataList;

const std::vector<Tabrel::QX::FieldBinding<StampData>>& StampData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StampData>> fields = {
      Tabrel::QX::Bind(&StampData::managed_idx),
      Tabrel::QX::Bind(&StampData::stamp_idx),
      Tabrel::QX::Bind(&StampData::status_slot),
      Tabrel::QX::Bind(&StampData::usertier_condition),
      Tabrel::QX::Bind(&StampData::stamp_group_idx),
  };
  return fields;
}

void StampData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StampData>(StampDataMap, StampDataList, isLoaded, forceReload);
}

}  // namespace DatabaseTraining
