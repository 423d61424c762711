/*
 * Checks and converts one ranking entry. The rank is parsed before the first field is written, so
 * a rejected entry leaves the row as it was.
 */
#include "player/RaidRankInfo.h"

#include <charconv>

#include "engine/Log.h"

namespace {

std::string TextOf(const nlohmann::json& value) {
  // dump() on a string would keep its quotes, so strings are taken directly; a number 12 becomes
  // "12".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

bool RaidRankInfo::Set(const nlohmann::json& entry) {
  const char* keys[] = {"userID", "score", "displayName", "profileImagePath", "rank"};
  for (const char* key : keys) {
    if (!entry.is_object() || !entry.contains(key)) {
      engine::Log::Error(std::string("raid ranking entry without \"") + key + "\"");
      return false;
    }
  }
  std::string rankText = TextOf(entry["rank"]);
  int parsed = 0;
  auto result = std::from_chars(rankText.data(), rankText.data() + rankText.size(), parsed);
  // The parse must also use up the whole text: "12a" yields 12 without an error code but stops
  // early, and is refused.
  if (result.ec != std::errc() || result.ptr != rankText.data() + rankText.size()) {
    engine::Log::Error("raid ranking entry with the rank \"" + rankText + "\"");
    return false;
  }
  userID = TextOf(entry["userID"]);
  score = TextOf(entry["score"]);
  displayName = TextOf(entry["displayName"]);
  profileImagePath = TextOf(entry["profileImagePath"]);
  rank = parsed;
  return true;
}
