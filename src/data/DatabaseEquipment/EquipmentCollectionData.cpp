#include "data/DatabaseEquipment/EquipmentCollectionData.h"

namespace DatabaseEquipment {

const std::vector<Tabrel::QX::FieldBinding<EquipmentCollectionData>>&
EquipmentCollectionData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<EquipmentCollectionData>> fields = {
      Tabrel::QX::Bind(&EquipmentCollectionData::idx),
      Tabrel::QX::Bind(&EquipmentCollectionData::name_string_idx),
      Tabrel::QX::Bind(&EquipmentCollectionData::equip_idx),
      Tabrel::QX::Bind(&EquipmentCollectionData::buff_idx),
      Tabrel::QX::Bind(&EquipmentCollectionData::buff_start_value),
      Tabrel::QX::Bind(&EquipmentCollectionData::buff_increase_value),
  };
  return fields;
}

}  // namespace DatabaseEquipment
