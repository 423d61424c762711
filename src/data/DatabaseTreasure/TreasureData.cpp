#include "data/DatabaseTreasure/TreasureData.h"

#include "data/RowTable.h"

namespace DatabaseTreasure {

bool TreasureData::isLoaded = false;
std::map<TreasureData::Key, std::shared_ptr<TreasureData>> TreasureData::TreasureDataMap;
std::vector<std::shared_ptr<TreasureData>> TreasureData::TreasureDataList;

const std::vector<Tabrel::QX::FieldBinding<TreasureData>>& TreasureData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<TreasureData>> fields = {
      Tabrel::QX::Bind(&TreasureData::idx),
      Tabrel::QX::Bind(&TreasureData::group_idx),
      Tabrel::QX::Bind(&TreasureData::name_string_idx),
      Tabrel::QX::Bind(&TreasureData::buff_idx),
      Tabrel::QX::Bind(&TreasureData::description_string_idx),
      Tabrel::QX::Bind(&TreasureData::stat1_value),
      Tabrel::QX::Bind(&TreasureData::increase_value),
      Tabrel::QX::Bind(&TreasureData::max_level),
      Tabrel::QX::Bind(&TreasureData::level_up_rate_decrease),
  };
  return fields;
}

void TreasureData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<TreasureData>(TreasureDataMap, TreasureDataList, isLoaded, forceReload);
}

}  // namespace DatabaseTreasure
