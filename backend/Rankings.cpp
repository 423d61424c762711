/*
 * Answers from memory and writes storage first: Load fills boards_ from the table, Submit stores a
 * change and then applies it, and StandingOf reads only boards_. For each board and instance,
 * index gives the order and shown the data displayed beside it, and both hold the same uids.
 * mutex_ guards boards_, but Submit lets go of it between planning and applying, so callers must
 * keep submissions and Forget from overlapping.
 */
#include "backend/Rankings.h"

#include <mutex>

#include "backend/DecimalText.h"

namespace backend {

Rankings::Rankings(Storage& storage, std::size_t topListSize)
    : storage_(storage), topListSize_(topListSize) {}

const char* Rankings::Name(Board board) {
  return board == Board::kStage ? "stage" : "world";
}

// Creates the board when it is missing, so it needs the exclusive lock; Find leaves boards_
// untouched and may run under the shared one.
Rankings::BoardState& Rankings::State(Board board, int instance) {
  return boards_[{board, instance}];
}

const Rankings::BoardState* Rankings::Find(Board board, int instance) const {
  auto found = boards_.find({board, instance});
  return found == boards_.end() ? nullptr : &found->second;
}

void Rankings::Load() {
  std::vector<SqlRow> rows;
  storage_.Read([&](SqlTransaction& tx) {
    rows = tx.Query(
        "SELECT board, instance, uid, score, reached, display_name, profile_image_path, info"
        " FROM rankings");
  });
  // Taken only after the rows are read, so readers of the boards do not wait for storage.
  std::unique_lock<std::shared_mutex> lock(mutex_);
  boards_.clear();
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

// Works out the row that would be stored, or nothing when it would stay the same. The caller holds
// mutex_. With a best of 120 reached at 1000, a submission of 100 at 2000 under a new display name
// keeps 120 and 1000 and changes only the name.
std::optional<Rankings::Planned> Rankings::Plan(Board board, const Submission& submission,
                                                std::int64_t now) const {
  const BoardState* state = Find(board, submission.instance);
  const RankIndex::Entry* current = state ? state->index.Find(submission.uid) : nullptr;
  // A first score of "0" makes an entry on the stage board but not on the world board.
  bool scores = submission.score != "0" || board == Board::kStage;
  if (!current && !scores) return std::nullopt;

  Planned planned;
  // An equal score also keeps the old entry, so sending it again does not move the time that
  // breaks ties.
  if (current && CompareDecimal(submission.score, current->score) <= 0) {
    planned.entry = *current;
  } else {
    planned.entry = {submission.score, now, submission.uid};
  }
  if (current) planned.shown = state->shown.at(submission.uid);
  const Shown& shown = planned.shown;
  bool changed = !current || planned.entry.score != current->score ||
                 shown.displayName != submission.displayName ||
                 shown.profileImagePath != submission.profileImagePath ||
                 (submission.info && *submission.info != shown.info);
  if (!changed) return std::nullopt;
  planned.shown.displayName = submission.displayName;
  planned.shown.profileImagePath = submission.profileImagePath;
  if (submission.info) planned.shown.info = *submission.info;
  return planned;
}

bool Rankings::Changes(Board board, const Submission& submission) const {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  // The time has no say in whether anything changes, so 0 will do.
  return Plan(board, submission, 0).has_value();
}

void Rankings::Submit(Board board, const Submission& submission, std::int64_t now) {
  std::optional<Planned> planned;
  {
    // Released before storage is written, so ranks can be read meanwhile. The plan stays right
    // only while no other submission runs between the two locks.
    std::shared_lock<std::shared_mutex> lock(mutex_);
    planned = Plan(board, submission, now);
  }
  if (!planned) return;
  const RankIndex::Entry& entry = planned->entry;
  const Shown& shown = planned->shown;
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
  // Reached only when Transact did not throw, so a failed write leaves memory as it was.
  std::unique_lock<std::shared_mutex> lock(mutex_);
  BoardState& state = State(board, submission.instance);
  state.index.Put(entry);
  state.shown[submission.uid] = shown;
}

Rankings::Standing Rankings::StandingOf(Board board, int instance, const std::string& uid,
                                        bool withTopList) const {
  // One lock for the whole reply, so rank, score and top list agree. A board that does not exist
  // yet answers rank 0, no score and an empty list.
  std::shared_lock<std::shared_mutex> lock(mutex_);
  Standing standing;
  standing.topList = nlohmann::json::array();
  const BoardState* state = Find(board, instance);
  if (!state) return standing;
  standing.rank = state->index.Rank(uid);
  if (const RankIndex::Entry* entry = state->index.Find(uid)) standing.score = entry->score;
  if (withTopList) standing.topList = TopList(board, *state);
  return standing;
}

nlohmann::json Rankings::TopList(Board board, const BoardState& state) const {
  nlohmann::json list = nlohmann::json::array();
  std::int64_t rank = 0;
  for (const RankIndex::Entry& entry : state.index.Top(topListSize_)) {
    ++rank;
    // at() relies on index and shown holding the same uids, which Load, Submit and Forget maintain
    // by changing both under one lock.
    const Shown& shown = state.shown.at(entry.uid);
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
  std::unique_lock<std::shared_mutex> lock(mutex_);
  for (auto& [key, state] : boards_) {
    state.index.Remove(uid);
    state.shown.erase(uid);
  }
}

void Rankings::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM rankings WHERE uid = ?", {uid});
}

}  // namespace backend
