#include "data/DatabaseEquipment/EquipGradeData.h"

#include "data/RowTable.h"

namespace DatabaseEquipment {

bool EquipGradeData::isLoaded = false;
std::map<EquipGradeData::Key, std::shared_ptr<EquipGradeData>> EquipGradeData::EquipGradeDataMap;
std::vector<std::shared_ptr<EquipGradeData>> EquipGradeData::EquipGradeDataList;

const std::vector<Tabrel::QX::FieldBinding<EquipGradeData>>& EquipGradeData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<EquipGradeData>> fields = {
      Tabrel::QX::Bind(&EquipGradeData::idx),
      Tabrel::QX::Bind(&EquipGradeData::grade),
      Tabrel::QX::Bind(&EquipGradeData::enforcement),
      Tabrel::QX::Bind(&EquipGradeData::max_level),
      Tabrel::QX::Bind(&EquipGradeData::enforcement_price),
  };
  return fields;
}

void EquipGradeData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<EquipGradeData>(EquipGradeDataMap, EquipGradeDataList, isLoaded,
                                           forceReload);
}

}  // namespace DatabaseEquipment
