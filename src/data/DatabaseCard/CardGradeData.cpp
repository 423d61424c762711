#include "data/DatabaseCard/CardGradeData.h"

#include "data/RowTable.h"

namespace DatabaseCard {

bool CardGradeData::isLoaded = false;
std::map<CardGradeData::Key, std::shared_ptr<CardGradeData>> CardGradeData::CardGradeDataMap;
std::vector<std::shared_ptr<CardGradeData>> CardGradeData::CardGradeDataList;

const std::vector<Tabrel::QX::FieldBinding<CardGradeData>>& CardGradeData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGradeData>> fields = {
      Tabrel::QX::Bind(&CardGradeData::idx),
      Tabrel::QX::Bind(&CardGradeData::grade),
      Tabrel::QX::Bind(&CardGradeData::enforcement),
      Tabrel::QX::Bind(&CardGradeData::card_max_level),
      Tabrel::QX::Bind(&CardGradeData::enforcement_price),
      Tabrel::QX::Bind(&CardGradeData::enforcement_card_price),
  };
  return fields;
}

void CardGradeData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardGradeData>(CardGradeDataMap, CardGradeDataList, isLoaded,
                                          forceReload);
}

}  // namespace DatabaseCard
