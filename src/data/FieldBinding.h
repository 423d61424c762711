#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "data/CellRead.h"
#include "data/CellValue.h"

namespace Tabrel::QX {

template <class T, class Variant>
struct IsCellAlternative;
template <class T, class... Types>
struct IsCellAlternative<T, std::variant<Types...>>
    : std::bool_constant<(std::is_same_v<T, Types> || ...)> {};

// One field of a row class as the loader and the write-back see it. Built
// once per field, so reading a cell costs one call and no wrapping.
template <class Row>
class FieldSlot {
 public:
  virtual ~FieldSlot() = default;
  // The value type of the field's cells (an index of CellValue).
  virtual size_t ValueType() const = 0;
  // Reads the cell text straight into the field through CellRead. False,
  // leaving the row as it was, when cells of valueType do not fill this
  // field. Throws CellError on a text the codec refuses.
  virtual bool Fill(Row& row, size_t valueType, std::string_view text) const = 0;
  // Stores a value made elsewhere (an enumeration's codec); false when the
  // field cannot hold it.
  virtual bool Store(Row& row, CellValue&& value) const = 0;
  virtual CellValue Read(const Row& row) const = 0;
  // The field itself, whose type is the alternative ValueType() of CellValue.
  virtual const void* Address(const Row& row) const = 0;
};

template <class Row, class T>
class TypedSlot : public FieldSlot<Row> {
 public:
  explicit TypedSlot(T Row::*field)
      : field_(field), valueType_(CellValue(std::in_place_type<T>).index()) {}
  size_t ValueType() const override { return valueType_; }
  bool Fill(Row& row, size_t valueType, std::string_view text) const override {
    if (valueType != valueType_) return false;
    CellRead::Into(text, row.*field_);
    return true;
  }
  bool Store(Row& row, CellValue&& value) const override {
    T* typed = std::get_if<T>(&value);
    if (!typed) return false;
    row.*field_ = std::move(*typed);
    return true;
  }
  CellValue Read(const Row& row) const override {
    return CellValue(std::in_place_type<T>, row.*field_);
  }
  const void* Address(const Row& row) const override { return &(row.*field_); }

 private:
  T Row::*field_;
  size_t valueType_;
};

// An enumeration field, filled from 32-bit integer cells.
template <class Row, class E>
class EnumSlot : public FieldSlot<Row> {
 public:
  explicit EnumSlot(E Row::*field)
      : field_(field), valueType_(CellValue(std::in_place_type<int32_t>).index()) {}
  size_t ValueType() const override { return valueType_; }
  bool Fill(Row& row, size_t valueType, std::string_view text) const override {
    if (valueType != valueType_) return false;
    int32_t number = 0;
    CellRead::Into(text, number);
    row.*field_ = static_cast<E>(number);
    return true;
  }
  bool Store(Row& row, CellValue&& value) const override {
    int32_t* typed = std::get_if<int32_t>(&value);
    if (!typed) return false;
    row.*field_ = static_cast<E>(*typed);
    return true;
  }
  CellValue Read(const Row& row) const override {
    return CellValue(static_cast<int32_t>(row.*field_));
  }
  // Not of a cell value type: no key is an enumeration.
  const void* Address(const Row&) const override { return nullptr; }

 private:
  E Row::*field_;
  size_t valueType_;
};

// How the loader reaches one field of a row class. A row class lists one
// binding per column, in column order; the j-th column fills the j-th
// binding. An enumeration field names its enumeration, whose codec writes it
// back.
template <class Row>
struct FieldBinding {
  std::shared_ptr<const FieldSlot<Row>> slot;
  const char* enumName = nullptr;
};

// The binding of one field; its type must be one of the cell value types.
template <class Row, class T>
FieldBinding<Row> Bind(T Row::*field) {
  static_assert(IsCellAlternative<T, CellValue>::value,
                "a row field must have one of the cell value types");
  return FieldBinding<Row>{std::make_shared<TypedSlot<Row, T>>(field)};
}

// The binding of an enumeration field: cells read as the enumeration's
// 32-bit value through the codec registered under enumName.
template <class Row, class E>
FieldBinding<Row> BindEnum(E Row::*field, const char* enumName) {
  static_assert(std::is_enum_v<E>, "BindEnum takes an enumeration field");
  return FieldBinding<Row>{std::make_shared<EnumSlot<Row, E>>(field), enumName};
}

}  // namespace Tabrel::QX
