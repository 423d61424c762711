#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/GetFolderInfo.h"
#include "data/ReceivedData.h"

namespace sheets {

// Reading and writing the sheet service's reply envelopes: the base every
// reply carries and the folder listing. Keys a reply does not name keep their
// defaults; keys of another type too.
class SheetReplies {
 public:
  // The text as a JSON object; empty when it is not one.
  static std::optional<nlohmann::ordered_json> Object(const std::string& text);

  static Tabrel::QX::ReceivedData Envelope(const nlohmann::ordered_json& json);
  static nlohmann::ordered_json EnvelopeToJson(const Tabrel::QX::ReceivedData& data);
  static Tabrel::QX::GetFolderInfo Folder(const nlohmann::ordered_json& json);
  static nlohmann::ordered_json FolderToJson(const Tabrel::QX::GetFolderInfo& folder);
  // "Success", "Error" or "Auth".
  static const char* ResultName(Tabrel::QX::ReceivedResult result);

  template <class T>
  static void Take(const nlohmann::ordered_json& json, const char* key, T& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    try {
      field = it->get<T>();
    } catch (const nlohmann::json::exception&) {
    }
  }
};

}  // namespace sheets
