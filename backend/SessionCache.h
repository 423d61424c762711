#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace backend {

// The user id of each bearer token in use, so a request finds its user
// without hashing the token and querying the sessions. The sessions table
// stays the authority: a token missing here is looked up there and
// remembered. Only this process issues and revokes tokens (sign-out and
// account deletion; the admin commands change neither), so the service
// tells the cache of every revocation before it answers. A lookup that
// raced a revocation is not remembered: every revocation moves the
// generation on, and Remember refuses an answer read under an older one.
class SessionCache {
 public:
  explicit SessionCache(std::size_t capacity = 1 << 17);

  std::optional<std::string> Find(const std::string& token) const;
  // Read before looking the token up in storage.
  std::uint64_t generation() const;
  // A token found in storage while the generation was `seen`.
  void Remember(const std::string& token, const std::string& uid, std::uint64_t seen);
  // A token just issued (nobody can have revoked it yet).
  void Add(const std::string& token, const std::string& uid);
  void Forget(const std::string& token);
  // Every token of the user.
  void ForgetUser(const std::string& uid);

 private:
  void Insert(const std::string& token, const std::string& uid);

  std::size_t capacity_;
  mutable std::shared_mutex mutex_;
  std::uint64_t generation_ = 0;
  std::unordered_map<std::string, std::string> users_;
};

}  // namespace backend
