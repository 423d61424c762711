#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace backend {

// The last committed whole value of each database path read lately, so a
// read of a player's record costs no storage transaction. The stored values
// stay the authority: a value missing here is read there and remembered.
// Only the serving process changes them (one process serves a file, and the
// admin commands leave the databases alone), and every change drops its
// entry once committed, before it is answered. A read that raced a change is
// not remembered: every change moves the generation on, and Remember refuses
// a value read under an older one. Bounded by the size of the stored texts:
// when full it starts over.
class ValueCache {
 public:
  using Value = std::shared_ptr<const nlohmann::json>;

  explicit ValueCache(std::size_t capacityBytes = 16 << 20);

  // The whole value (null when nothing is stored), or nothing when unknown.
  Value Find(const std::string& key) const;
  // Read before the value is read from storage.
  std::uint64_t generation() const;
  // A value read from storage, `bytes` long as stored, while the generation was `seen`.
  void Remember(const std::string& key, nlohmann::json whole, std::size_t bytes,
                std::uint64_t seen);
  // The value of the key was changed or removed.
  void Changed(const std::string& key);

 private:
  std::size_t capacityBytes_;
  // Reads share it: every plain read of a record passes here.
  mutable std::shared_mutex mutex_;
  std::uint64_t generation_ = 0;
  std::size_t bytes_ = 0;
  struct Entry {
    Value value;
    std::size_t bytes = 0;
  };
  std::unordered_map<std::string, Entry> values_;
};

}  // namespace backend
