#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <typeindex>

#include "core/Decimal.h"

// Reads decimal values from JSON: numbers as they are, and texts in the Spanish number
// convention (comma as decimal separator, point between groups). Writing is not supported. No
// record of the game has decimal members yet.
class DecimalConverter {
 public:
  // True for the decimal type and its optional form.
  static bool CanConvert(std::type_index objectType);
  // A decimal, or empty for a null token when the target is optional. Throws
  // std::runtime_error "Unexpected token type: <type>" for any other token.
  static std::optional<Tabrel::QX::Decimal> ReadJson(const nlohmann::json& token, bool optional);
  // Always throws std::logic_error.
  [[noreturn]] static void WriteJson(nlohmann::json& writer, const Tabrel::QX::Decimal& value);
};
