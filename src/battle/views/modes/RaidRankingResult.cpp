/*
 * Turns a world ranking answer into the player's standing and a list sorted by rank. Read checks
 * the outer fields first, then filters and sorts the entries in local variables, and stores the
 * result last. A refused answer therefore leaves the earlier ranking in place.
 */
#include "battle/views/modes/RaidRankingResult.h"

#include <utility>

#include "app/SortCalculator.h"
#include "engine/Log.h"
#include "services/ReplyValue.h"

namespace {

// Returns false in every case, so that a caller can log, report and leave in one statement; error
// may be null.
bool Refuse(std::string* error, const std::string& why) {
  engine::Log::Error("world ranking: " + why);
  if (error) *error = why;
  return false;
}

}  // namespace

// An empty text fails, and so does one above 400 digits, which bounds the length of the numbers
// let through.
bool RaidRankingResult::IsDecimal(const std::string& text) {
  if (text.empty() || text.size() > 400) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool RaidRankingResult::Read(const nlohmann::json& reply, std::string* error) {
  const nlohmann::json* first = ReplyValue::First(reply);
  if (!first) return Refuse(error, "the answer is not a list of one object");
  std::optional<int> rank = ReplyValue::Int(ReplyValue::Find(*first, "myRanking"));
  if (!rank || *rank < 0) return Refuse(error, "\"myRanking\" is not a whole number of 0 or more");
  std::optional<std::string> score = ReplyValue::Text(ReplyValue::Find(*first, "myScore"));
  if (!score || (*score != kNoScore && !IsDecimal(*score)))
    return Refuse(error, "\"myScore\" is not a decimal number");
  const nlohmann::json* list = ReplyValue::Find(*first, "topRanklist");
  if (!list || !list->is_array()) return Refuse(error, "\"topRanklist\" is not a list");

  std::vector<RaidRankInfo> entries;
  for (size_t i = 0; i < list->size(); ++i) {
    RaidRankInfo info;
    // An entry that Set rejects is skipped without a message from here.
    if (!info.Set((*list)[i])) continue;
    if (!IsDecimal(info.score) || info.rank < 1) {
      engine::Log::Error("world ranking: entry " + std::to_string(i) + " has the rank " +
                         std::to_string(info.rank) + " and the score \"" + info.score + "\"");
      continue;
    }
    entries.push_back(std::move(info));
  }
  // Pairs of position and rank are sorted instead of the entries themselves. Ranks 3, 1, 2 become
  // (0,3), (1,1), (2,2), and the sorted positions 1, 2, 0 then pick the entries.
  std::vector<std::pair<int, int>> order;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) order.emplace_back(i, entries[i].rank);
  if (!order.empty())
    SortCalculator::MergeSort::Sort(order, 0, static_cast<int>(order.size()) - 1,
                                    E_SortType::ascending);
  myRanking = *rank;
  myScore = *score;
  nowInfos.clear();
  for (const auto& [position, key] : order) nowInfos.push_back(entries[position]);
  return true;
}

// Scores are the top score divided by the rank, rounded down, so they fall as the rank number
// rises: the fourth has 24691358, the same as myScore.
nlohmann::json RaidRankingResult::SampleAnswer(const std::string& me) {
  nlohmann::json top = nlohmann::json::array();
  const char* names[] = {"Zhao Yun", "Lu Meng", "Xun Yu"};
  for (int rank = 1; rank <= 4; ++rank)
    top.push_back({{"userID", "sample-" + std::to_string(rank)},
                   {"score", std::to_string(98765432 / rank)},
                   {"displayName", rank <= 3 ? names[rank - 1] : me},
                   {"profileImagePath", ""},
                   {"rank", rank}});
  return nlohmann::json::array(
      {{{"myRanking", 4}, {"myScore", std::to_string(98765432 / 4)}, {"topRanklist", top}}});
}
