#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace backend {

// Texts the administrator gives in several languages, stored as
// {"": default, "ko": ..., "en": ..., "ja": ...} (any may be missing).
class LocalizedText {
 public:
  // The text for the language: that language, else the default, else
  // English, else Korean, else any; empty when there is none.
  static std::string Pick(const nlohmann::json& texts, const std::string& country);
};

}  // namespace backend
