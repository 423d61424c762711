#include "data/DatabaseGacha/StampAbilityData.h"

#include "data/RowTable.h"

namespace DatabaseGacha {

bool StampAbilityData::isLoaded = false;
std::map<StampAbilityData::Key, std::shared_ptr<StampAbilityData>>
    StampAbilityData::StampAbilityDataMap;
std::vector<std::shared_ptr<StampAbilityData>> StampAbilityData::StampAbilityDataList;

const std::vector<Tabrel::QX::FieldBinding<StampAbilityData>>& StampAbilityData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StampAbilityData>> fields = {
      Tabrel::QX::Bind(&StampAbilityData::idx),
      Tabrel::QX::Bind(&StampAbilityData::group_idx),
      Tabrel::QX::Bind(&StampAbilityData::status_idx),
      Tabrel::QX::Bind(&StampAbilityData::status_unit),
      Tabrel::QX::Bind(&StampAbilityData::result_value),
  };
  return fields;
}

void StampAbilityData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StampAbilityData>(StampAbilityDataMap, StampAbilityDataList, isLoaded,
                                             forceReload);
}

}  // namespace DatabaseGacha
