#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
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
// are computed without scanning the board.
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

  // Loads every board from storage.
  void Load();
  // Records the submission when it improves the player's score or changes
  // the player's shown data. On the world board a score of "0" only updates
  // the shown data of a player who already has an entry.
  void Submit(Board board, const Submission& submission, std::int64_t now);
  // 1 for the first place; 0 when the player has no entry.
  std::int64_t RankOf(Board board, int instance, const std::string& uid) const;
  // The player's best score, or none.
  std::optional<std::string> ScoreOf(Board board, int instance, const std::string& uid) const;
  // The top entries in the reply form of the board.
  nlohmann::json TopList(Board board, int instance) const;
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
  static const char* Name(Board board);
  BoardState& State(Board board, int instance);
  const BoardState* Find(Board board, int instance) const;

  Storage& storage_;
  std::size_t topListSize_;
  std::map<std::pair<Board, int>, BoardState> boards_;
};

}  // namespace backend
