/*
 * Maps tokens to user ids under one shared mutex: lookups share it, changes take it exclusively,
 * and both kinds of removal advance the generation that Remember checks.
 */
#include "backend/SessionCache.h"

#include <mutex>

namespace backend {

SessionCache::SessionCache(std::size_t capacity) : capacity_(capacity) {}

std::optional<std::string> SessionCache::Find(const std::string& token) const {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  auto found = users_.find(token);
  if (found == users_.end()) return std::nullopt;
  return found->second;
}

std::uint64_t SessionCache::generation() const {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  return generation_;
}

void SessionCache::Remember(const std::string& token, const std::string& uid,
                            std::uint64_t seen) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  // Compared under the same lock that inserts, so no revocation fits in between: with 4 seen and
  // the generation now 5, nothing is stored.
  if (seen == generation_) Insert(token, uid);
}

void SessionCache::Add(const std::string& token, const std::string& uid) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  Insert(token, uid);
}

// The caller must hold the exclusive lock, which is not recursive and so is not taken here.
void SessionCache::Insert(const std::string& token, const std::string& uid) {
  // Full: start over; the tokens still in use come back on their next request.
  if (users_.size() >= capacity_) users_.clear();
  users_[token] = uid;
}

void SessionCache::Forget(const std::string& token) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  // Moves on even when the token is not cached, since a lookup under way may be about to remember
  // it.
  ++generation_;
  users_.erase(token);
}

void SessionCache::ForgetUser(const std::string& uid) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  ++generation_;
  // The map is keyed by token, so finding a user's entries takes a full scan.
  std::erase_if(users_, [&](const auto& entry) { return entry.second == uid; });
}

}  // namespace backend
