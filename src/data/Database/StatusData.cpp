#include "data/Database/StatusData.h"

namespace Database {

const std::vector<Tabrel::QX::FieldBinding<StatusData>>& StatusData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StatusData>> fields = {
      Tabrel::QX::Bind(&StatusData::idx),           Tabrel::QX::Bind(&StatusData::name_idx),
      Tabrel::QX::Bind(&StatusData::default_value), Tabrel::QX::Bind(&StatusData::display_string),
      Tabrel::QX::Bind(&StatusData::display_type),
  };
  return fields;
}

}  // namespace Database
