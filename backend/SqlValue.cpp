/*
 * Converts a value to the requested type instead of failing; a type with no conversion reads as 0
 * or empty, so the text "42" gives integer 0.
 */
#include "backend/SqlValue.h"

namespace backend {

std::int64_t SqlValue::integer() const {
  switch (type_) {
    case Type::kInteger:
      return integer_;
    case Type::kReal:
      // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
      return static_cast<std::int64_t>(real_);
    default:
      return 0;
  }
}

double SqlValue::real() const {
  switch (type_) {
    case Type::kInteger:
      return static_cast<double>(integer_);
    case Type::kReal:
      return real_;
    default:
      return 0;
  }
}

std::string SqlValue::text() const {
  switch (type_) {
    case Type::kText:
      return text_;
    case Type::kInteger:
      return std::to_string(integer_);
    case Type::kReal:
      // Writes six decimals: 0.5 becomes "0.500000".
      return std::to_string(real_);
    default:
      return std::string();
  }
}

}  // namespace backend
