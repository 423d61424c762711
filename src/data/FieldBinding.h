#pragma once

#include <functional>
#include <type_traits>
#include <variant>

#include "data/CellValue.h"

namespace Tabrel::QX {

template <class T, class Variant>
struct IsCellAlternative;
template <class T, class... Types>
struct IsCellAlternative<T, std::variant<Types...>>
    : std::bool_constant<(std::is_same_v<T, Types> || ...)> {};

// How the loader reaches one field of a row class: store a cell value into it
// (false when the field cannot hold a value of that type) and read it back as
// a cell value (the map key, write-back). A row class lists one binding per
// column, in column order; the j-th column fills the j-th binding. An
// enumeration field names its enumeration, whose codec writes it back.
template <class Row>
struct FieldBinding {
  std::function<bool(Row&, CellValue&&)> store;
  std::function<CellValue(const Row&)> read;
  const char* enumName = nullptr;
};

// The binding of one field; its type must be one of the cell value types.
template <class Row, class T>
FieldBinding<Row> Bind(T Row::*field) {
  static_assert(IsCellAlternative<T, CellValue>::value,
                "a row field must have one of the cell value types");
  return FieldBinding<Row>{
      [field](Row& row, CellValue&& value) {
        T* typed = std::get_if<T>(&value);
        if (!typed) return false;
        row.*field = std::move(*typed);
        return true;
      },
      [field](const Row& row) { return CellValue(std::in_place_type<T>, row.*field); },
  };
}

// The binding of an enumeration field: cells read as the enumeration's
// 32-bit value through the codec registered under enumName.
template <class Row, class E>
FieldBinding<Row> BindEnum(E Row::*field, const char* enumName) {
  static_assert(std::is_enum_v<E>, "BindEnum takes an enumeration field");
  return FieldBinding<Row>{
      [field](Row& row, CellValue&& value) {
        int32_t* typed = std::get_if<int32_t>(&value);
        if (!typed) return false;
        row.*field = static_cast<E>(*typed);
        return true;
      },
      [field](const Row& row) { return CellValue(static_cast<int32_t>(row.*field)); },
      enumName,
  };
}

}  // namespace Tabrel::QX
