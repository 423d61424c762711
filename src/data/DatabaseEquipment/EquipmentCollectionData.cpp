// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseEquipment/EquipmentCollectionData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseEquipment {

// Keeps the equipment collections in static containers and ties their columns to the shared load,
// reload and write helpers. Load and LoadFromGoogle are given the same map and list, so both paths
// concern one set of rows.
bool EquipmentCollectionData::isLoaded = false;
std::map<EquipmentCollectionData::Key, std::shared_ptr<EquipmentCollectionData>>
EquipmentCollectionData::EquipmentCollectionDataMap;
std::vector<std::shared_ptr<EquipmentCollectionData>>
EquipmentCollectionData::EquipmentCollectionDataList;

// equip_idx is the one list column, a vector<int> of member items bound like the scalar columns.
// The last two columns define a linear bonus: with buff_start_value 5 and buff_increase_value 2, a
// collection at level 3 gives 5 + 3 x 2 = 11.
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

void EquipmentCollectionData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<EquipmentCollectionData>(
      EquipmentCollectionDataMap, EquipmentCollectionDataList, isLoaded, forceReload);
}

void EquipmentCollectionData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                             bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<EquipmentCollectionData>(EquipmentCollectionDataMap,
                                                      EquipmentCollectionDataList,
                                                      std::move(onLoaded), updateCurrentData);
}

// The row comes in by reference and need not be one held in the map; neither container is passed
// on. The callback defaults to null, so a caller may leave it out.
void EquipmentCollectionData::Write(const EquipmentCollectionData& data,
                                    std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<EquipmentCollectionData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseEquipment
