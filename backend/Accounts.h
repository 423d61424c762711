#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/SqlTransaction.h"

namespace backend {

// Sign-in and accounts. A user is anonymous (a guest) or bound to one
// account of the local games-service provider. Every sign-in issues a bearer
// token of 256 random bits; only its SHA-256 is stored, and the user id of
// every later request is the one its token was issued to. The provider is
// part of this back end: it issues a player id and a secret credential, and
// a sign-in or link must present both.
class Accounts {
 public:
  // The random values a change may need and the hashes of what it checks,
  // drawn before the change is queued: changes run on the committing
  // thread, which never touches the crypto library (its per-thread state
  // would outlive the thread's work).
  struct Draw {
    std::string uid;
    std::string token;
    std::string tokenHash;
    std::string playerId;
    std::string credential;
    std::string credentialHash;
  };
  // New random ids, token and credential with their hashes.
  static Draw Fresh();
  // A presented secret's hash, for a check inside a change.
  static std::string HashOf(const std::string& secret);

  explicit Accounts(std::function<std::int64_t()> now);

  // {"playerId": ..., "credential": ...}: a new games-service account.
  nlohmann::json CreateProviderAccount(SqlTransaction& tx, const Draw& draw);
  // {"uid", "token", "isAnonymous": true}
  nlohmann::json SignInAnonymously(SqlTransaction& tx, const Draw& draw);
  // Signs in the user bound to the provider account, creating that user on
  // the first sign-in. {"uid", "token", "isAnonymous": false}
  nlohmann::json SignInWithProvider(SqlTransaction& tx, const std::string& playerId,
                                    const std::string& credentialHash, const Draw& draw);
  // Binds the provider account to the anonymous user `uid`, who keeps the id
  // and every record. Refused when the user is already bound or the provider
  // account is bound to someone.
  nlohmann::json Link(SqlTransaction& tx, const std::string& uid, const std::string& playerId,
                      const std::string& credentialHash);
  // The user id the token was issued to; UNAUTHENTICATED when there is none.
  std::string Authenticate(SqlTransaction& tx, const std::string& token);
  // {"uid", "isAnonymous", "playerId", "displayName"} of an existing user
  // (displayName null until the profile has one).
  nlohmann::json Describe(SqlTransaction& tx, const std::string& uid);
  // Sets the user's display name after checking it (DisplayNameProblem);
  // {"uid", "displayName"}.
  nlohmann::json UpdateProfile(SqlTransaction& tx, const std::string& uid,
                               const std::string& displayName);
  // Why a display name is refused, empty when it is fine: 1 to 64
  // characters of valid UTF-8, no control characters, not blank and not
  // starting or ending with a space.
  static std::string DisplayNameProblem(const std::string& displayName);
  void SignOut(SqlTransaction& tx, const std::string& tokenHash);
  static bool Exists(SqlTransaction& tx, const std::string& uid);
  // Removes the user, every token of theirs, their profile and their
  // provider binding.
  static void Erase(SqlTransaction& tx, const std::string& uid);

 private:
  void CheckCredential(SqlTransaction& tx, const std::string& playerId,
                       const std::string& credentialHash);
  nlohmann::json IssueToken(SqlTransaction& tx, const std::string& uid, bool anonymous,
                            const Draw& draw);

  std::function<std::int64_t()> now_;
};

}  // namespace backend
