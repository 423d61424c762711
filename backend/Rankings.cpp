#include "backend/Rankings.h"

#include "backend/DecimalText.h"

namespace backend {

Rankings::Rankings(Storage& storage, std::size_t topListSize)
    : storage_(storage), topListSize_(topListSize) {}

const char* Rankings::Name(Board board) {
  return board == Board::kStage ? "stage" : "world";
}

Rankings::BoardState& Rankings::State(Board board, int instance) {
  return boards_[{board, instance}];
}

const Rankings::BoardState* Rankings::Find(Board board, int instance) const {
  auto found = boards_.find({board, instance});
  return found == boards_.end() ? nullptr : &found->second;
}

void Rankings::Load() {
  boards_.clear();
  std::vector<SqlRow> rows;
  storage_.Read([&](SqlTransaction& tx) {
    rows = tx.Query(
        "SELECT board, instance, uid, score, reached, display_name, profile_image_path, info"
        " FROM rankings");
  });
  std::map<std::pair<Board, int>, std::vector<RankIndex::Entry>> entries;
  for (const SqlRow& row : rows) {
    Board board = row[0].text() == "stage" ? Board::kStage : Board::kWorld;
    int instance = static_cast<int>(row[1].integer());
    std::string uid = row[2].text();
    entries[{board, instance}].push_back({row[3].text(), row[4].integer(), uid});
    State(board, instance).shown[uid] = {row[5].text(), row[6].text(), row[7].text()};
  }
  for (auto& [key, list] : entries) State(key.first, key.second).index.Assign(std::move(list));
}

void Rankings::Submit(Board board, const Submission& submission, std::int64_t now) {
  BoardState& state = State(board, submission.instance);
  const RankIndex::Entry* current = state.index.Find(submission.uid);
  bool scores = submission.score != "0" || board == Board::kStage;
  if (!current && !scores) return;

  RankIndex::Entry entry;
  if (current && CompareDecimal(submission.score, current->score) <= 0) {
    entry = *current;
  } else {
    entry = {submission.score, now, submission.uid};
  }
  Shown shown = state.shown[submission.uid];
  bool changed = !current || entry.score != current->score ||
                 shown.displayName != submission.displayName ||
                 shown.profileImagePath != submission.profileImagePath ||
                 (submission.info && *submission.info != shown.info);
  if (!changed) return;
  shown.displayName = submission.displayName;
  shown.profileImagePath = submission.profileImagePath;
  if (submission.info) shown.info = *submission.info;

  storage_.Transact([&](SqlTransaction& tx) {
    tx.Execute(
        "INSERT INTO rankings(board, instance, uid, score, reached, display_name,"
        " profile_image_path, info) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT(board, instance, uid) DO UPDATE SET score = excluded.score,"
        " reached = excluded.reached, display_name = excluded.display_name,"
        " profile_image_path = excluded.profile_image_path, info = excluded.info",
        {Name(board), submission.instance, submission.uid, entry.score, entry.reached,
         shown.displayName, shown.profileImagePath, shown.info});
  });
  state.index.Put(entry);
  state.shown[submission.uid] = shown;
}

std::int64_t Rankings::RankOf(Board board, int instance, const std::string& uid) const {
  const BoardState* state = Find(board, instance);
  return state ? state->index.Rank(uid) : 0;
}

std::optional<std::string> Rankings::ScoreOf(Board board, int instance,
                                             const std::string& uid) const {
  const BoardState* state = Find(board, instance);
  const RankIndex::Entry* entry = state ? state->index.Find(uid) : nullptr;
  if (!entry) return std::nullopt;
  return entry->score;
}

nlohmann::json Rankings::TopList(Board board, int instance) const {
  nlohmann::json list = nlohmann::json::array();
  const BoardState* state = Find(board, instance);
  if (!state) return list;
  std::int64_t rank = 0;
  for (const RankIndex::Entry& entry : state->index.Top(topListSize_)) {
    ++rank;
    const Shown& shown = state->shown.at(entry.uid);
    nlohmann::json item = {{"userID", entry.uid},
                           {"rank", rank},
                           {"displayName", shown.displayName},
                           {"profileImagePath", shown.profileImagePath}};
    if (board == Board::kStage) {
      // Stages are table indexes, well inside 32 bits.
      item["stage"] = std::stoll(entry.score);
      item["info"] = shown.info;
    } else {
      item["score"] = entry.score;
    }
    list.push_back(std::move(item));
  }
  return list;
}

void Rankings::Forget(const std::string& uid) {
  for (auto& [key, state] : boards_) {
    state.index.Remove(uid);
    state.shown.erase(uid);
  }
}

void Rankings::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM rankings WHERE uid = ?", {uid});
}

}  // namespace backend
