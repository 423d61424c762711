#include "data/DatabaseEquipment/HorseData.h"

#include "data/RowTable.h"

namespace DatabaseEquipment {

bool HorseData::isLoaded = false;
std::map<HorseData::Key, std::shared_ptr<HorseData>> HorseData::HorseDataMap;
std::vector<std::shared_ptr<HorseData>> HorseData::HorseDataList;

const std::vector<Tabrel::QX::FieldBinding<HorseData>>& HorseData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseData>> fields = {
      Tabrel::QX::Bind(&HorseData::idx),
      Tabrel::QX::Bind(&HorseData::rank),
      Tabrel::QX::Bind(&HorseData::name_idx),
  };
  return fields;
}

void HorseData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<HorseData>(HorseDataMap, HorseDataList, isLoaded, forceReload);
}

}  // namespace DatabaseEquipment
