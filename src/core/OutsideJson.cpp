/*
 * Measures the nesting before parsing, with parser exceptions off; callers must test
 * is_discarded().
 */
#include "core/OutsideJson.h"

#include "base/JsonDepth.h"

nlohmann::json OutsideJson::Parse(std::string_view text) {
  if (!base::JsonDepth::Within(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, false);
}
