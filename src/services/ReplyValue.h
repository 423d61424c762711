#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Reading the values of function replies the way the screens do: through
// their text form, so the back end may send numbers or numeric texts. A
// value that is missing or does not parse gives none instead of throwing.
class ReplyValue {
 public:
  // The first element of a reply list when it is an object; else null.
  static const nlohmann::json* First(const nlohmann::json& reply);
  // The value under key of an object; null when absent.
  static const nlohmann::json* Find(const nlohmann::json& object, const char* key);
  // Text as is, numbers and booleans in their text form; none for null,
  // lists and objects.
  static std::optional<std::string> Text(const nlohmann::json* value);
  // A whole 32-bit number, from a number or its text.
  static std::optional<int> Int(const nlohmann::json* value);
  static std::optional<float> Float(const nlohmann::json* value);
};
