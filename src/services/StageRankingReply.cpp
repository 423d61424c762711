/*
 * Checks the reply from the outside in: first map, own rank, then the list, and stops at the first
 * part that fails. The error text is written only on failure, so callers should test the returned
 * optional, not the text.
 */
#include "services/StageRankingReply.h"

#include "engine/Log.h"
#include "services/ReplyValue.h"

std::optional<StageRankingReply> StageRankingReply::Parse(const nlohmann::json& reply,
                                                          std::string& error) {
  const nlohmann::json* first = ReplyValue::First(reply);
  if (!first) {
    error = "the stage ranking reply holds no map";
    return std::nullopt;
  }
  // Read through Int, so 7, 7.0 and "7" all give rank 7.
  std::optional<int> mine = ReplyValue::Int(ReplyValue::Find(*first, "myRanking"));
  if (!mine) {
    error = "the stage ranking reply has no whole \"myRanking\"";
    return std::nullopt;
  }
  const nlohmann::json* list = ReplyValue::Find(*first, "topRanklist");
  if (!list || !list->is_array()) {
    error = "the stage ranking reply has no \"topRanklist\" list";
    return std::nullopt;
  }
  StageRankingReply parsed;
  parsed.myRanking = *mine;
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    // An entry that is not an object takes the same path as an unreadable one. If entry 1 of 0 to
    // 2 is dropped, entry 2 lands at index 1, while the log names reply positions.
    std::optional<RankingInfo> info =
        entry.is_object() ? RankingInfo::FromStageEntry(entry) : std::nullopt;
    if (info)
      parsed.entries.push_back(std::move(*info));
    else
      engine::Log::Error("stage ranking: entry " + std::to_string(i) + " cannot be read; left out");
  }
  return parsed;
}
