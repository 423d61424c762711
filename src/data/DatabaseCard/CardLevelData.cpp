#include "data/DatabaseCard/CardLevelData.h"

#include "data/RowTable.h"

namespace DatabaseCard {

bool CardLevelData::isLoaded = false;
std::map<CardLevelData::Key, std::shared_ptr<CardLevelData>> CardLevelData::CardLevelDataMap;
std::vector<std::shared_ptr<CardLevelData>> CardLevelData::CardLevelDataList;

const std::vector<Tabrel::QX::FieldBinding<CardLevelData>>& CardLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardLevelData>> fields = {
      Tabrel::QX::Bind(&CardLevelData::idx),
      Tabrel::QX::Bind(&CardLevelData::grade),
      Tabrel::QX::Bind(&CardLevelData::level),
      Tabrel::QX::Bind(&CardLevelData::levelup_currency_amount),
  };
  return fields;
}

void CardLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardLevelData>(CardLevelDataMap, CardLevelDataList, isLoaded,
                                          forceReload);
}

}  // namespace DatabaseCard
