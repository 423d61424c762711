/*
 * Keeps users, their sessions, provider accounts and display names as rows in SQL tables, working
 * in a transaction that the caller supplies. A caller takes the random values from Fresh() first
 * and then passes them to the method that stores them. Both sign-ins end in IssueToken, which
 * files the session under the token's hash; Authenticate hashes a presented token the same way to
 * find that row and its user id. Provider sign-in and Link pass CheckCredential before they look
 * at the users table. The clock is the only state an object holds.
 */
#include "backend/Accounts.h"

#include <utility>

#include "backend/Crypto.h"
#include "base/Utf8.h"
#include "backend/ServiceError.h"

namespace backend {

namespace {

// Authenticate expects two hex digits for each of these bytes, so a token is 64 characters long.
// Changing the size makes it refuse every token issued before.
constexpr std::size_t kTokenBytes = 32;  // 256 bits
constexpr std::size_t kCredentialBytes = 32;
constexpr std::size_t kUidBytes = 14;
constexpr std::size_t kMaxDisplayNameCharacters = 64;

// C0 and C1 controls and the line and paragraph separators: they would
// break every screen and log line that shows the name.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Accepts only lowercase digits and the exact length, so "ab" passes for 2 digits while "AB" and
// "abc" do not.
bool IsHex(const std::string& text, std::size_t digits) {
  if (text.size() != digits) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

// Fills every field whichever change follows; an anonymous sign-in, for instance, leaves the
// provider fields unused.
Accounts::Draw Accounts::Fresh() {
  Draw draw;
  draw.uid = Crypto::RandomHex(kUidBytes);
  draw.token = Crypto::RandomHex(kTokenBytes);
  draw.tokenHash = Crypto::Sha256Hex(draw.token);
  draw.playerId = "g" + Crypto::RandomHex(10);
  draw.credential = Crypto::RandomHex(kCredentialBytes);
  draw.credentialHash = Crypto::Sha256Hex(draw.credential);
  return draw;
}

// Must stay the same hash that Fresh() uses, because the result is compared with, or looked up
// among, the stored hashes.
std::string Accounts::HashOf(const std::string& secret) {
  return Crypto::Sha256Hex(secret);
}

Accounts::Accounts(std::function<std::int64_t()> now) : now_(std::move(now)) {}

nlohmann::json Accounts::CreateProviderAccount(SqlTransaction& tx, const Draw& draw) {
  // Only the hash is stored, so the reply is the one place where the credential can be read. No
  // user row is made here; SignInWithProvider or Link binds one later.
  tx.Execute("INSERT INTO provider_accounts(player_id, secret_hash, created) VALUES(?, ?, ?)",
             {draw.playerId, draw.credentialHash, now_()});
  return {{"playerId", draw.playerId}, {"credential", draw.credential}};
}

// Adds a session beside those the user already has, so earlier tokens keep working. The anonymous
// flag is only echoed in the reply and must agree with the user's row.
nlohmann::json Accounts::IssueToken(SqlTransaction& tx, const std::string& uid, bool anonymous,
                                    const Draw& draw) {
  tx.Execute("INSERT INTO sessions(token_hash, uid, created) VALUES(?, ?, ?)",
             {draw.tokenHash, uid, now_()});
  return {{"uid", uid}, {"token", draw.token}, {"isAnonymous", anonymous}};
}

nlohmann::json Accounts::SignInAnonymously(SqlTransaction& tx, const Draw& draw) {
  tx.Execute("INSERT INTO users(uid, anonymous, player_id, created) VALUES(?, 1, NULL, ?)",
             {draw.uid, now_()});
  return IssueToken(tx, draw.uid, true, draw);
}

void Accounts::CheckCredential(SqlTransaction& tx, const std::string& playerId,
                               const std::string& credentialHash) {
  std::vector<SqlRow> rows =
      tx.Query("SELECT secret_hash FROM provider_accounts WHERE player_id = ?", {playerId});
  // The empty test has to come first, since rows[0] exists only for a known player id. Both
  // failures give the same message, which does not tell whether the player id exists.
  if (rows.empty() || !Crypto::SameText(rows[0][0].text(), credentialHash)) {
    throw ServiceError::Unauthenticated("the games-service credential is not valid");
  }
}

nlohmann::json Accounts::SignInWithProvider(SqlTransaction& tx, const std::string& playerId,
                                            const std::string& credentialHash, const Draw& draw) {
  CheckCredential(tx, playerId, credentialHash);
  std::vector<SqlRow> rows = tx.Query("SELECT uid FROM users WHERE player_id = ?", {playerId});
  // A returning user keeps the stored id, and the drawn uid goes unused; only the token part of
  // the draw matters here.
  if (!rows.empty()) return IssueToken(tx, rows[0][0].text(), false, draw);
  tx.Execute("INSERT INTO users(uid, anonymous, player_id, created) VALUES(?, 0, ?, ?)",
             {draw.uid, playerId, now_()});
  return IssueToken(tx, draw.uid, false, draw);
}

nlohmann::json Accounts::Link(SqlTransaction& tx, const std::string& uid,
                              const std::string& playerId, const std::string& credentialHash) {
  CheckCredential(tx, playerId, credentialHash);
  std::vector<SqlRow> user = tx.Query("SELECT anonymous FROM users WHERE uid = ?", {uid});
  if (user.empty()) throw ServiceError::NotFound("the user no longer exists");
  // An anonymous value of 0 means already bound, so repeating a link that succeeded is refused
  // here, even with the same provider account.
  if (user[0][0].integer() == 0) {
    throw ServiceError::FailedPrecondition("the user is already bound to a games-service account");
  }
  // Keeps a provider account bound to one user at most; SignInWithProvider relies on that when it
  // takes the first row.
  std::vector<SqlRow> bound = tx.Query("SELECT uid FROM users WHERE player_id = ?", {playerId});
  if (!bound.empty()) {
    throw ServiceError::AlreadyExists("the games-service account is already bound to a user");
  }
  // Both columns change together, so a bound user is never marked anonymous. The uid stays, and
  // sessions stored under it remain valid.
  tx.Execute("UPDATE users SET anonymous = 0, player_id = ? WHERE uid = ?", {playerId, uid});
  return {{"uid", uid}, {"isAnonymous", false}, {"playerId", playerId}};
}

std::string Accounts::Authenticate(SqlTransaction& tx, const std::string& token) {
  if (token.empty()) throw ServiceError::Unauthenticated("a bearer token is required");
  // Text that cannot be a token is turned away before any hashing or query.
  if (!IsHex(token, kTokenBytes * 2)) throw ServiceError::Unauthenticated("the token is not valid");
  std::vector<SqlRow> rows =
      tx.Query("SELECT uid FROM sessions WHERE token_hash = ?", {Crypto::Sha256Hex(token)});
  if (rows.empty()) throw ServiceError::Unauthenticated("the token is not valid");
  return rows[0][0].text();
}

nlohmann::json Accounts::Describe(SqlTransaction& tx, const std::string& uid) {
  std::vector<SqlRow> rows =
      tx.Query("SELECT anonymous, player_id FROM users WHERE uid = ?", {uid});
  if (rows.empty()) throw ServiceError::NotFound("the user no longer exists");
  nlohmann::json user = {{"uid", uid}, {"isAnonymous", rows[0][0].integer() != 0}};
  user["playerId"] =
      rows[0][1].isNull() ? nlohmann::json(nullptr) : nlohmann::json(rows[0][1].text());
  // The name lives in its own table, which has no row for the user until UpdateProfile writes one.
  std::vector<SqlRow> profile =
      tx.Query("SELECT display_name FROM user_profiles WHERE uid = ?", {uid});
  user["displayName"] =
      profile.empty() ? nlohmann::json(nullptr) : nlohmann::json(profile[0][0].text());
  return user;
}

// The order of the checks matters: counting and decoding need valid UTF-8, and front() and back()
// need a text that is not empty. The limit counts characters, not bytes, so 64 characters of 3
// bytes each, 192 bytes in all, still pass.
std::string Accounts::DisplayNameProblem(const std::string& displayName) {
  if (!base::Utf8::IsValid(displayName)) return "\"displayName\" is not UTF-8";
  std::size_t count = base::Utf8::Count(displayName);
  if (count == 0) return "\"displayName\" is empty";
  if (count > kMaxDisplayNameCharacters)
    return "\"displayName\" is longer than " + std::to_string(kMaxDisplayNameCharacters) +
           " characters";
  bool blank = true;
  // The loop has no step of its own; Next moves pos past the character it decodes.
  for (std::size_t pos = 0; pos < displayName.size();) {
    char32_t c = base::Utf8::Next(displayName, pos);
    if (IsControl(c)) return "\"displayName\" holds a control character";
    if (c != ' ') blank = false;
  }
  // Tested before the edges, so that a name of three spaces is reported as blank and not as
  // starting with a space.
  if (blank) return "\"displayName\" is blank";
  // Comparing single bytes is enough, because in UTF-8 the byte of a space never occurs inside a
  // longer character.
  if (displayName.front() == ' ' || displayName.back() == ' ')
    return "\"displayName\" starts or ends with a space";
  return "";
}

nlohmann::json Accounts::UpdateProfile(SqlTransaction& tx, const std::string& uid,
                                       const std::string& displayName) {
  std::string problem = DisplayNameProblem(displayName);
  if (!problem.empty()) throw ServiceError::InvalidArgument("profile: " + problem);
  // Without this check a profile could be written for a user who has been erased.
  if (!Exists(tx, uid)) throw ServiceError::NotFound("the user no longer exists");
  tx.Execute(
      "INSERT INTO user_profiles(uid, display_name, updated) VALUES(?, ?, ?)"
      " ON CONFLICT(uid) DO UPDATE SET display_name = excluded.display_name,"
      " updated = excluded.updated",
      {uid, displayName, now_()});
  return {{"uid", uid}, {"displayName", displayName}};
}

// Takes the hash, not the token. A hash with no session deletes nothing and raises no error.
void Accounts::SignOut(SqlTransaction& tx, const std::string& tokenHash) {
  tx.Execute("DELETE FROM sessions WHERE token_hash = ?", {tokenHash});
}

bool Accounts::Exists(SqlTransaction& tx, const std::string& uid) {
  return !tx.Query("SELECT 1 FROM users WHERE uid = ?", {uid}).empty();
}

// The provider_accounts row stays, so its credential still works; the next sign-in with it creates
// a new user with a new id.
void Accounts::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM sessions WHERE uid = ?", {uid});
  tx.Execute("DELETE FROM user_profiles WHERE uid = ?", {uid});
  tx.Execute("DELETE FROM users WHERE uid = ?", {uid});
}

}  // namespace backend
