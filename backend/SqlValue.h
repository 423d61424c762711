#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace backend {

// One bound parameter or one column of a result row: null, a 64-bit whole
// number, a real number or a text. Built from the C++ value it holds, so a
// statement's parameters read as a plain list: {uid, instance, "text"}.
class SqlValue {
 public:
  enum class Type { kNull, kInteger, kReal, kText };

  SqlValue() = default;
  SqlValue(std::nullptr_t) {}
  SqlValue(int value) : type_(Type::kInteger), integer_(value) {}
  SqlValue(long value) : type_(Type::kInteger), integer_(value) {}
  SqlValue(long long value) : type_(Type::kInteger), integer_(value) {}
  SqlValue(double value) : type_(Type::kReal), real_(value) {}
  SqlValue(std::string value) : type_(Type::kText), text_(std::move(value)) {}
  SqlValue(const char* value) : type_(Type::kText), text_(value) {}

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::kNull; }
  // The whole number (a real is truncated; null and text read 0).
  std::int64_t integer() const;
  // The real number (a whole number converts; null and text read 0).
  double real() const;
  // The text (null reads as the empty text; numbers as their digits).
  std::string text() const;
  // The text held, without a copy: empty unless the value is a text.
  const std::string& heldText() const { return text_; }

 private:
  Type type_ = Type::kNull;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
};

using SqlRow = std::vector<SqlValue>;

}  // namespace backend
