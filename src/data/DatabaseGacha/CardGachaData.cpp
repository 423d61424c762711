#include "data/DatabaseGacha/CardGachaData.h"

#include "data/RowTable.h"

namespace DatabaseGacha {

bool CardGachaData::isLoaded = false;
std::map<CardGachaData::Key, std::shared_ptr<CardGachaData>> CardGachaData::CardGachaDataMap;
std::vector<std::shared_ptr<CardGachaData>> CardGachaData::CardGachaDataList;

const std::vector<Tabrel::QX::FieldBinding<CardGachaData>>& CardGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGachaData>> fields = {
      Tabrel::QX::Bind(&CardGachaData::idx),
      Tabrel::QX::Bind(&CardGachaData::box_idx),
      Tabrel::QX::Bind(&CardGachaData::item_idx),
      Tabrel::QX::Bind(&CardGachaData::item_rate),
  };
  return fields;
}

void CardGachaData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardGachaData>(CardGachaDataMap, CardGachaDataList, isLoaded,
                                          forceReload);
}

}  // namespace DatabaseGacha
