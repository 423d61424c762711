/*
 * Turns the values of one JSON object into checked C++ values, or throws. Has and Get share the
 * rule that a null value counts as missing; the required readers fetch through Get, while the
 * optional ones ask Has first and then call the required reader. A bad value leaves through Fail,
 * which does not return, so the code after a check can rely on it.
 */
#include "backend/Arguments.h"

#include <utility>

#include "backend/DecimalText.h"
#include "backend/ServiceError.h"

namespace backend {

namespace {

// Longest decimal text accepted for a score.
constexpr std::size_t kMaxDecimalDigits = 1000;

}  // namespace

// Keeps a reference, so the caller's JSON object must outlive this reader. The message below uses
// what_ because the parameter has already been moved from.
Arguments::Arguments(const nlohmann::json& object, std::string what)
    : object_(object), what_(std::move(what)) {
  if (!object_.is_object()) {
    throw ServiceError::InvalidArgument(what_ + ": the request must be a JSON object");
  }
}

bool Arguments::Has(const char* key) const {
  auto found = object_.find(key);
  return found != object_.end() && !found->is_null();
}

const nlohmann::json& Arguments::Get(const char* key) const {
  auto found = object_.find(key);
  if (found == object_.end() || found->is_null()) Fail(key, "is missing");
  return *found;
}

void Arguments::Fail(const char* key, const std::string& problem) const {
  throw ServiceError::InvalidArgument(what_ + ": \"" + key + "\" " + problem);
}

std::string Arguments::Text(const char* key, std::size_t maxBytes) const {
  const nlohmann::json& value = Get(key);
  if (!value.is_string()) Fail(key, "must be a text");
  const std::string& text = value.get_ref<const std::string&>();
  if (text.size() > maxBytes) {
    Fail(key, "is longer than " + std::to_string(maxBytes) + " bytes");
  }
  return text;
}

// Only an absent or null key gives nullopt; a present value of the wrong type or length still
// throws.
std::optional<std::string> Arguments::OptionalText(const char* key, std::size_t maxBytes) const {
  if (!Has(key)) return std::nullopt;
  return Text(key, maxBytes);
}

std::int64_t Arguments::Integer(const char* key, std::int64_t min, std::int64_t max) const {
  const nlohmann::json& value = Get(key);
  const std::string range = "must be from " + std::to_string(min) + " to " + std::to_string(max);
  std::int64_t number = 0;
  // Tested first because is_number_integer is also true for unsigned values.
  if (value.is_number_unsigned()) {
    std::uint64_t raw = value.get<std::uint64_t>();
    // Compared while still unsigned: 9223372036854775808 would turn negative if cast first. A
    // negative max is tested apart, since as an unsigned number it would be huge and let values
    // through.
    if (max < 0 || raw > static_cast<std::uint64_t>(max)) Fail(key, range);
    number = static_cast<std::int64_t>(raw);
  } else if (value.is_number_integer()) {
    number = value.get<std::int64_t>();
  } else {
    // Even 3.0 ends here, as the JSON library holds it as floating point.
    Fail(key, "must be a whole number");
  }
  if (number < min || number > max) Fail(key, range);
  return number;
}

std::optional<std::int64_t> Arguments::OptionalInteger(const char* key, std::int64_t min,
                                                       std::int64_t max) const {
  if (!Has(key)) return std::nullopt;
  return Integer(key, min, max);
}

std::string Arguments::Decimal(const char* key) const {
  const nlohmann::json& value = Get(key);
  // Printed straight from the unsigned value, so numbers above INT64_MAX, up to
  // 18446744073709551615, keep their digits.
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer()) {
    std::int64_t number = value.get<std::int64_t>();
    if (number < 0) Fail(key, "must not be negative");
    return std::to_string(number);
  }
  if (!value.is_string()) Fail(key, "must be a whole number or its decimal text");
  const std::string& text = value.get_ref<const std::string&>();
  if (text.size() > kMaxDecimalDigits) Fail(key, "has too many digits");
  std::optional<std::string> normal = NormalizeDecimal(text);
  if (!normal) Fail(key, "must hold decimal digits only");
  return *normal;
}

std::int64_t Arguments::Id(const char* key) const {
  const nlohmann::json& value = Get(key);
  if (value.is_number_integer() || value.is_number_unsigned()) {
    return Integer(key, 0, INT64_MAX);
  }
  if (!value.is_string()) Fail(key, "must be an id");
  const std::string& text = value.get_ref<const std::string&>();
  std::optional<std::string> normal = NormalizeDecimal(text);
  // Eighteen digits reach at most 999999999999999999, which is below INT64_MAX, so stoll cannot
  // overflow.
  if (!normal || normal->size() > 18) Fail(key, "is not an id");
  return std::stoll(*normal);
}

}  // namespace backend
