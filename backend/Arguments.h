#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace backend {

// Reads the typed values of one request object. Every problem (a missing
// key, a wrong type, a value out of range) throws an INVALID_ARGUMENT
// ServiceError naming the key, before anything is changed.
class Arguments {
 public:
  // `what` names the request in messages ("fun_useCoupon", "chat message").
  Arguments(const nlohmann::json& object, std::string what);

  bool Has(const char* key) const;
  // A JSON string of at most maxBytes bytes.
  std::string Text(const char* key, std::size_t maxBytes) const;
  std::optional<std::string> OptionalText(const char* key, std::size_t maxBytes) const;
  // A JSON whole number within [min, max].
  std::int64_t Integer(const char* key, std::int64_t min, std::int64_t max) const;
  std::optional<std::int64_t> OptionalInteger(const char* key, std::int64_t min,
                                              std::int64_t max) const;
  // A non-negative whole number given as a JSON number or as decimal digits,
  // returned as normalised decimal text.
  std::string Decimal(const char* key) const;
  // A mail or record id given as decimal text or a JSON number.
  std::int64_t Id(const char* key) const;

 private:
  const nlohmann::json& Get(const char* key) const;
  [[noreturn]] void Fail(const char* key, const std::string& problem) const;

  const nlohmann::json& object_;
  std::string what_;
};

}  // namespace backend
