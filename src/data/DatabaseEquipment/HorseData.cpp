#include "data/DatabaseEquipment/HorseData.h"

namespace DatabaseEquipment {

const std::vector<Tabrel::QX::FieldBinding<HorseData>>& HorseData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseData>> fields = {
      Tabrel::QX::Bind(&HorseData::idx),
      Tabrel::QX::Bind(&HorseData::rank),
      Tabrel::QX::Bind(&HorseData::name_idx),
  };
  return fields;
}

}  // namespace DatabaseEquipment
