#include "data/DatabaseCard/CollectionData.h"

namespace DatabaseCard {

const std::vector<Tabrel::QX::FieldBinding<CollectionData>>& CollectionData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CollectionData>> fields = {
      Tabrel::QX::Bind(&CollectionData::idx),
      Tabrel::QX::Bind(&CollectionData::name_string_idx),
      Tabrel::QX::Bind(&CollectionData::card_idx),
      Tabrel::QX::Bind(&CollectionData::buff_idx),
      Tabrel::QX::Bind(&CollectionData::buff_start_value),
      Tabrel::QX::Bind(&CollectionData::buff_increase_value),
  };
  return fields;
}

}  // namespace DatabaseCard
