/*
 * Reads ranking entries from the back end and converts the player data nested in them, which
 * travels as JSON text inside the entry's "info". FromStageEntry reads the entry and passes that
 * text to ParseUserData; UserDataJson writes the same keys, so a key changed in one must change in
 * the other.
 */
#include "services/RankingInfo.h"

#include "core/OutsideJson.h"
#include "services/ReplyValue.h"

std::optional<RankingInfo> RankingInfo::FromStageEntry(const nlohmann::json& entry) {
  std::optional<int> rank = ReplyValue::Int(ReplyValue::Find(entry, "rank"));
  std::optional<int> stage = ReplyValue::Int(ReplyValue::Find(entry, "stage"));
  // Only rank and stage are required. The texts below fall back to empty, so a player without a
  // name or picture is still listed.
  if (!rank || !stage) return std::nullopt;
  RankingInfo info;
  info.rank = *rank;
  info.score = *stage;
  info.userID = ReplyValue::Text(ReplyValue::Find(entry, "userID")).value_or("");
  info.displayName = ReplyValue::Text(ReplyValue::Find(entry, "displayName")).value_or("");
  info.profileImagePath =
      ReplyValue::Text(ReplyValue::Find(entry, "profileImagePath")).value_or("");
  std::string text = ReplyValue::Text(ReplyValue::Find(entry, "info")).value_or("");
  // Text of 20 bytes or fewer, such as "{}", is not parsed and leaves data empty. Longer text that
  // is not a JSON object does the same without rejecting the entry.
  if (text.size() > 20) info.data = ParseUserData(text);
  return info;
}

std::optional<UserDataForRanking> RankingInfo::ParseUserData(const std::string& text) {
  nlohmann::json json = OutsideJson::Parse(text);
  if (!json.is_object()) return std::nullopt;
  UserDataForRanking data;
  // Writes only when the key holds a readable number, so otherwise the field keeps its default.
  auto number = [&](const char* key, int& out) {
    if (std::optional<int> value = ReplyValue::Int(ReplyValue::Find(json, key))) out = *value;
  };
  number("leaderIdx", data.leaderIdx);
  number("tier", data.tier);
  number("level", data.level);
  number("weapon", data.weapon);
  number("horse", data.horse);
  // A card that cannot be read becomes 0 instead of being skipped, so the cards after it keep
  // their positions.
  if (const nlohmann::json* cards = ReplyValue::Find(json, "cards"); cards && cards->is_array())
    for (const nlohmann::json& card : *cards)
      data.cards.push_back(ReplyValue::Int(&card).value_or(0));
  return data;
}

std::string RankingInfo::UserDataJson(const UserDataForRanking& data) {
  // The ordered type writes keys in the order they are added here; plain nlohmann::json would sort
  // them by name.
  nlohmann::ordered_json json;
  json["leaderIdx"] = data.leaderIdx;
  json["tier"] = data.tier;
  json["level"] = data.level;
  json["cards"] = data.cards;
  json["weapon"] = data.weapon;
  json["horse"] = data.horse;
  return json.dump();
}
