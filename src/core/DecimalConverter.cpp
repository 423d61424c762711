/*
 * Turns JSON integers, floats and strings into exact decimals by bringing each to plain decimal
 * text and passing it to ParseOrThrow. Tokens of other kinds raise an error that names their kind,
 * except a null where the target is optional.
 */
#include "core/DecimalConverter.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/Log.h"

using Tabrel::QX::Decimal;

namespace {

// The token kinds by the names the original reader gave them.
std::string TokenTypeName(const nlohmann::json& token) {
  switch (token.type()) {
    case nlohmann::json::value_t::null:
      return "Null";
    case nlohmann::json::value_t::boolean:
      return "Boolean";
    case nlohmann::json::value_t::object:
      return "StartObject";
    case nlohmann::json::value_t::array:
      return "StartArray";
    case nlohmann::json::value_t::string:
      return "String";
    case nlohmann::json::value_t::binary:
      return "Bytes";
    default:
      return token.is_number_integer() ? "Integer" : "Float";
  }
}

// Turns the empty result of Decimal::Parse into an exception that quotes the rejected text.
Decimal ParseOrThrow(const std::string& text) {
  std::optional<Decimal> value = Decimal::Parse(text);
  if (!value) throw std::runtime_error("\"" + text + "\" is not a decimal number");
  return *value;
}

}  // namespace

bool DecimalConverter::CanConvert(std::type_index objectType) {
  engine::Log::Error(std::string("머라고 뜨냐") + objectType.name());
  return objectType == std::type_index(typeid(Decimal)) ||
         objectType == std::type_index(typeid(std::optional<Decimal>));
}

std::optional<Decimal> DecimalConverter::ReadJson(const nlohmann::json& token, bool optional) {
  // Going through the token's own text avoids a double, which cannot hold every 64-bit integer.
  if (token.is_number_integer()) return ParseOrThrow(token.dump());
  if (token.is_number_float()) {
    char text[64];
    // Fifteen significant digits hide the binary rounding of a double, so 0.1 is read as 0.1 and
    // not as a long tail of digits.
    std::snprintf(text, sizeof text, "%.15g", token.get<double>());
    return ParseOrThrow(text);
  }
  if (token.is_string()) {
    std::string text;
    for (char c : token.get<std::string>()) {
      // Points are dropped and the comma becomes the point that Decimal::Parse expects: "1.234,5"
      // turns into 1234.5.
      if (c == '.') continue;
      text += c == ',' ? '.' : c;
    }
    return ParseOrThrow(text);
  }
  // A null for a target that is not optional falls through to the error below.
  if (token.is_null() && optional) return std::nullopt;
  throw std::runtime_error("Unexpected token type: " + TokenTypeName(token));
}

void DecimalConverter::WriteJson(nlohmann::json&, const Decimal&) {
  throw std::logic_error("The method or operation is not implemented.");
}
