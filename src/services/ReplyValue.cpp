/*
 * Turns loosely typed JSON fields into optional text, whole numbers or floats. Lookups return
 * pointers into the reply, which must outlive them, and the converters accept null, so the result
 * of Find can be passed straight in.
 */
#include "services/ReplyValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

const nlohmann::json* ReplyValue::First(const nlohmann::json& reply) {
  if (!reply.is_array() || reply.empty() || !reply.front().is_object()) return nullptr;
  return &reply.front();
}

const nlohmann::json* ReplyValue::Find(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> ReplyValue::Text(const nlohmann::json* value) {
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_boolean()) return value->get<bool>() ? "True" : "False";
  if (value->is_number_integer() || value->is_number_unsigned()) return value->dump();
  if (value->is_number_float()) {
    double number = value->get<double>();
    // A whole float loses its fraction, so 3.0 becomes "3" and Int accepts it, while 2.5 stays
    // "2.5" and Int refuses it. The bound keeps the cast within range and exact.
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
      return std::to_string(static_cast<long long>(number));
    return value->dump();
  }
  return std::nullopt;
}

std::optional<int> ReplyValue::Int(const nlohmann::json* value) {
  std::optional<std::string> text = Text(value);
  if (!text || text->empty()) return std::nullopt;
  const char* begin = text->data();
  const char* end = begin + text->size();
  // from_chars takes no leading plus, so "+7" is read from the 7 on.
  if (*begin == '+') ++begin;
  int number = 0;
  auto [stop, error] = std::from_chars(begin, end, number);
  // Rejects trailing characters as in "12a", and 3000000000, which does not fit an int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<float> ReplyValue::Float(const nlohmann::json* value) {
  if (value && value->is_number()) return value->get<float>();
  std::optional<std::string> text = Text(value);
  if (!text || text->empty()) return std::nullopt;
  char* stop = nullptr;
  float number = std::strtof(text->c_str(), &stop);
  if (stop != text->c_str() + text->size() || !std::isfinite(number)) return std::nullopt;
  return number;
}
