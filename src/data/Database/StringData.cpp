#include "data/Database/StringData.h"

namespace Database {

const std::vector<Tabrel::QX::FieldBinding<StringData>>& StringData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StringData>> fields = {
      Tabrel::QX::Bind(&StringData::idx),  Tabrel::QX::Bind(&StringData::ko),
      Tabrel::QX::Bind(&StringData::en),   Tabrel::QX::Bind(&StringData::zhcn),
      Tabrel::QX::Bind(&StringData::zhtw), Tabrel::QX::Bind(&StringData::ja),
  };
  return fields;
}

}  // namespace Database
