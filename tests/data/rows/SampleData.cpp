/*
 * Supplies the column bindings for a row type that mixes scalars, lists and optional items.
 */
#include "data/rows/SampleData.h"

namespace DatabaseSample {

const std::vector<Tabrel::QX::FieldBinding<SampleData>>& SampleData::Fields() {
  // Listed in the order the members are declared; built once, so the returned reference stays
  // valid between calls.
  static const std::vector<Tabrel::QX::FieldBinding<SampleData>> fields = {
      Tabrel::QX::Bind(&SampleData::idx),    Tabrel::QX::Bind(&SampleData::value),
      Tabrel::QX::Bind(&SampleData::name),   Tabrel::QX::Bind(&SampleData::numbers),
      Tabrel::QX::Bind(&SampleData::rates),  Tabrel::QX::Bind(&SampleData::words),
      Tabrel::QX::Bind(&SampleData::reward), Tabrel::QX::Bind(&SampleData::rewards),
  };
  return fields;
}

}  // namespace DatabaseSample
