#include "data/DatabaseEquipment/EquipGradeData.h"

namespace DatabaseEquipment {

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

}  // namespace DatabaseEquipment
