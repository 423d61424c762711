#include "data/Database/CommonData.h"

namespace Database {

const std::vector<Tabrel::QX::FieldBinding<CommonData>>& CommonData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CommonData>> fields = {
      Tabrel::QX::Bind(&CommonData::idx),
      Tabrel::QX::Bind(&CommonData::key),
      Tabrel::QX::Bind(&CommonData::value),
  };
  return fields;
}

}  // namespace Database
