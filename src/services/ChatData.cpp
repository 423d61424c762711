/*
 * Writes a chat message as JSON and reads one back, refusing a text as a whole when a known key
 * holds the wrong type.
 */
#include "services/ChatData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "core/OutsideJson.h"

namespace {

// False means the key is there with another type; a missing key is fine and leaves out as it was.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
  auto found = object.find(key);
  if (found == object.end()) return true;
  if (!found->is_string()) return false;
  out = found->get<std::string>();
  return true;
}

}  // namespace

std::string ChatData::ToJson() const {
  // ordered_json keeps the order of insertion, where the plain json type would sort the keys.
  nlohmann::ordered_json json;
  json["uid"] = uid;
  json["name"] = name;
  json["rank"] = rank;
  json["face_path"] = face_path;
  json["msg"] = msg;
  // Broken UTF-8 is replaced; the default handler would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ChatData> ChatData::FromJson(const std::string& text) {
  nlohmann::json json = OutsideJson::Parse(text);
  if (!json.is_object()) return std::nullopt;
  ChatData data;
  if (!ReadText(json, "uid", data.uid) || !ReadText(json, "name", data.name) ||
      !ReadText(json, "face_path", data.face_path) || !ReadText(json, "msg", data.msg))
    return std::nullopt;
  auto rank = json.find("rank");
  if (rank != json.end()) {
    if (!rank->is_number_integer()) return std::nullopt;
    long long value = rank->get<long long>();
    // 3000000000 fits long long but not int, so such a rank refuses the message.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      return std::nullopt;
    data.rank = static_cast<int>(value);
  }
  return data;
}
