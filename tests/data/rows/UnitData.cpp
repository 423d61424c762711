/*
 * Binds the members of a unit row, built once on first use. Name and title share a type, so
 * swapping them would still compile.
 */
#include "data/rows/UnitData.h"

namespace DatabaseTest {

const std::vector<Tabrel::QX::FieldBinding<UnitData>>& UnitData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<UnitData>> fields = {
      Tabrel::QX::Bind(&UnitData::idx),   Tabrel::QX::Bind(&UnitData::name),
      Tabrel::QX::Bind(&UnitData::title), Tabrel::QX::Bind(&UnitData::attack),
      Tabrel::QX::Bind(&UnitData::rate),  Tabrel::QX::Bind(&UnitData::reward),
  };
  return fields;
}

}  // namespace DatabaseTest
