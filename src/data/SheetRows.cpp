/*
 * Checks the sheet service's replies and turns field values into cell texts for the row tables'
 * reload and write-back. ReloadRowTable stops when UsableReply gives null, and RowCells gives up
 * the whole row when WriteCell refuses one field.
 */
#include "data/SheetRows.h"

#include <nlohmann/json.hpp>

#include "data/TypeMap.h"
#include "engine/Log.h"

namespace Tabrel::QX {

// The result points either at the caller's reply or into parsed, so parsed has to live as long as
// the result is used.
const GetTableResult* SheetRows::UsableReply(const std::string& table, const GetTableResult* reply,
                                             const std::string* text,
                                             std::optional<GetTableResult>& parsed) {
  if (!reply) {
    if (!text) {
      engine::Log::Error(table + ": the sheet service sent no reply; the table is unchanged");
      return nullptr;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next test.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object()) {
      engine::Log::Error(table + ": the sheet service's reply is not a JSON object; the table is "
                                 "unchanged");
      return nullptr;
    }
    parsed = GetTableResult::FromJson(std::move(json));
    reply = &*parsed;
  }
  if (reply->result != ReceivedResult::Success) {
    const char* why = reply->result == ReceivedResult::Auth ? "refused the password" : "failed";
    engine::Log::Error(table + ": the sheet service " + why + "; the table is unchanged");
    return nullptr;
  }
  if (!reply->tableResult.is_object()) {
    engine::Log::Error(table + ": the sheet service's reply holds no tables; the table is "
                               "unchanged");
    return nullptr;
  }
  return reply;
}

std::optional<std::string> SheetRows::WriteCell(const CellValue& value, const char* enumName,
                                                std::string& error) {
  TypeMap::Init();
  try {
    if (enumName) {
      auto it = TypeMap::EnumMap().find(enumName);
      const int32_t* number = std::get_if<int32_t>(&value);
      // A name without a codec and a value that is not an int32_t share this one error.
      if (it == TypeMap::EnumMap().end() || !number) {
        error = std::string("the enumeration ") + enumName + " has no codec";
        return std::nullopt;
      }
      return it->second.Write(*number);
    }
    // Codecs are keyed by the variant's position: a value held in its third alternative looks up
    // key 2.
    auto codec = TypeMap::Map().find(value.index());
    if (codec == TypeMap::Map().end()) {
      error = "no codec writes the field's type";
      return std::nullopt;
    }
    return codec->second.Write(value);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

void SheetRows::NoRequester(const std::string& table, const char* what) {
  engine::Log::Error(table + ": no sheet client is running, so the " + what +
                     " sends nothing (the sheet tooling installs one)");
}

}  // namespace Tabrel::QX
