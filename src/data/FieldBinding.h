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
// column, in column order; the j-th column fills the j-th binding.
template <class Row>
struct FieldBinding {
  std::function<bool(Row&, CellValue&&)> store;
  std::function<CellValue(const Row&)> read;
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

}  // namespace Tabrel::QX
