#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/RankIndex.h"
#include "backend/Storage.h"

namespace backend {

// The stage ranking (highest stage reached) and the world ranking (best raid
// score, a big integer sent as decimal text), each kept per database
// instance. A player's entry keeps the best value ever sent and the time it
// was first reached, which breaks ties (earlier first). Entries are stored
// and also held in memory (RankIndex), so every reply's rank and top list
// are computed without scanning the board. Replies may be read from many
// threads at once; submissions and Forget run one at a time (the service's
// write lock), each changing the memory only after storage took the change.
class Rankings {
 public:
  enum class Board { kStage, kWorld };

  struct Submission {
    std::string uid;
    int instance = 1;
    std::string score;  // normalised decimal text
    std::string displayName;
    std::string profileImagePath;
    std::optional<std::string> info;  // kept as it was when absent
  };

  Rankings(Storage& storage, std::size_t topListSize);

  // A player's place on a board, all read at one moment.
  struct Standing {
    std::int64_t rank = 0;             // 1 for the first place; 0 without an entry
    std::optional<std::string> score;  // the player's best, or none
    nlohmann::json topList;            // the top entries in the board's reply form
  };

  // Loads every board from storage.
  void Load();
  // Whether Submit would store anything (it rechecks).
  bool Changes(Board board, const Submission& submission) const;
  // Records the submission when it improves the player's score or changes
  // the player's shown data. On the world board a score of "0" only updates
  // the shown data of a player who already has an entry.
  void Submit(Board board, const Submission& submission, std::int64_t now);
  // The top list only when asked for.
  Standing StandingOf(Board board, int instance, const std::string& uid, bool withTopList) const;
  // Forgets the user's entries in memory (storage is erased by Erase).
  void Forget(const std::string& uid);
  static void Erase(SqlTransaction& tx, const std::string& uid);

 private:
  struct Shown {
    std::string displayName;
    std::string profileImagePath;
    std::string info;
  };
  struct BoardState {
    RankIndex index;
    std::unordered_map<std::string, Shown> shown;
  };
  // What the submission would store, with the player's present entry.
  struct Planned {
    RankIndex::Entry entry;
    Shown shown;
  };
  std::optional<Planned> Plan(Board board, const Submission& submission, std::int64_t now) const;
  nlohmann::json TopList(Board board, const BoardState& state) const;
  static const char* Name(Board board);
  BoardState& State(Board board, int instance);
  const BoardState* Find(Board board, int instance) const;

  Storage& storage_;
  std::size_t topListSize_;
  mutable std::shared_mutex mutex_;
  std::map<std::pair<Board, int>, BoardState> boards_;
};

}  // namespace backend
