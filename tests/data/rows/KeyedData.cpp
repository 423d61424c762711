/*
 * Binds the members of a text-keyed row, key first, in a list built once on the first call.
 */
#include "data/rows/KeyedData.h"

namespace DatabaseTest {

const std::vector<Tabrel::QX::FieldBinding<KeyedData>>& KeyedData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<KeyedData>> fields = {
      Tabrel::QX::Bind(&KeyedData::key),
      Tabrel::QX::Bind(&KeyedData::value),
  };
  return fields;
}

}  // namespace DatabaseTest
