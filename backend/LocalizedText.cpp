/*
 * Tries the keys in order of preference; a value that is not a string counts as missing, so {"en":
 * 5, "ko": "a"} asked for "en" gives "a".
 */
#include "backend/LocalizedText.h"

namespace backend {

std::string LocalizedText::Pick(const nlohmann::json& texts, const std::string& country) {
  if (!texts.is_object()) return std::string();
  for (const std::string& key : {country, std::string(), std::string("en"), std::string("ko")}) {
    auto found = texts.find(key);
    if (found != texts.end() && found->is_string()) return found->get<std::string>();
  }
  for (const auto& entry : texts.items()) {
    if (entry.value().is_string()) return entry.value().get<std::string>();
  }
  return std::string();
}

}  // namespace backend
