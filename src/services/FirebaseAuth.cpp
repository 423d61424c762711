/*
 * Keeps the signed-in user, the connection's token and user id, and the session file in step. A
 * successful sign-in goes through SignIn to Adopt, which sets all of them; Restore does the same
 * from the file when the object is built, without asking the back end, and Forget clears them.
 * Linking and profile changes update the current user once the back end has agreed, then store the
 * session again.
 */
#include "services/FirebaseAuth.h"

#include <utility>

#include "core/OutsideJson.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// An empty string counts as missing, so an empty user id or token is not accepted as a session.
bool IsText(const nlohmann::json& object, const char* key) {
  return object.is_object() && object.contains(key) && object[key].is_string() &&
         !object[key].get<std::string>().empty();
}

std::string Failure(const BackendReply& reply) {
  if (!reply.ok()) return reply.Describe();
  return "the reply has no user";
}

}  // namespace

FirebaseAuth::FirebaseAuth(std::shared_ptr<BackendConnection> connection)
    : connection_(std::move(connection)) {
  Restore();
}

std::filesystem::path FirebaseAuth::SessionPath() {
  return engine::Files::PersistentDataPath() / "backend-session.json";
}

void FirebaseAuth::SignInAnonymously(Done done) {
  BackendRequest request;
  request.op = BackendRequest::Op::SignInAnonymously;
  SignIn(std::move(request), std::move(done));
}

void FirebaseAuth::SignInWithGamesService(const std::string& identityToken, Done done) {
  SignInWithProviderToken(identityToken, std::move(done));
}

void FirebaseAuth::SignInWithProviderToken(const std::string& identityToken, Done done) {
  nlohmann::json credential = OutsideJson::Parse(identityToken);
  if (!IsText(credential, "playerId") || !IsText(credential, "credential")) {
    // The refusal goes through the main-thread queue, so done does not run inside the caller's own
    // call.
    if (done) connection_->mainThread().Post([done] { done("the identity token is not valid"); });
    return;
  }
  BackendRequest request;
  request.op = BackendRequest::Op::SignInWithProvider;
  request.body = {{"playerId", credential["playerId"]}, {"credential", credential["credential"]}};
  SignIn(std::move(request), std::move(done));
}

void FirebaseAuth::LinkWithGamesService(const std::string& identityToken, Done done) {
  nlohmann::json credential = OutsideJson::Parse(identityToken);
  std::string problem;
  if (!currentUser_)
    problem = "nobody is signed in";
  else if (!IsText(credential, "playerId") || !IsText(credential, "credential"))
    problem = "the identity token is not valid";
  if (!problem.empty()) {
    if (done) connection_->mainThread().Post([done, problem] { done(problem); });
    return;
  }
  BackendRequest request;
  request.op = BackendRequest::Op::LinkProvider;
  request.body = {{"playerId", credential["playerId"]}, {"credential", credential["credential"]}};
  // Remembered because the user may sign out or change before the reply comes. The reply must name
  // this user, and only if the same user is still signed in is the guest mark taken off.
  std::string userId = currentUser_->userId;
  connection_->Send(std::move(request), [this, userId, done](const BackendReply& reply) {
    bool linked =
        reply.ok() && IsText(reply.body, "uid") && reply.body["uid"].get<std::string>() == userId;
    if (linked && currentUser_ && currentUser_->userId == userId) {
      currentUser_->isAnonymous = false;
      Store();
    }
    if (done) done(linked ? std::string() : Failure(reply));
  });
}

void FirebaseAuth::SignInWithApple(const std::string& identityToken, const std::string&,
                                   const std::string&, Done done) {
  SignInWithProviderToken(identityToken, std::move(done));
}

void FirebaseAuth::UpdateProfile(const std::string& displayName, Done done) {
  if (!currentUser_) {
    if (done) connection_->mainThread().Post([done] { done("nobody is signed in"); });
    return;
  }
  BackendRequest request;
  request.op = BackendRequest::Op::UpdateProfile;
  request.token = connection_->token();
  request.body = {{"displayName", displayName}};
  std::string userId = currentUser_->userId;
  connection_->Send(std::move(request), [this, userId, done](const BackendReply& reply) {
    bool updated = reply.ok() && IsText(reply.body, "displayName");
    if (updated && currentUser_ && currentUser_->userId == userId) {
      // The name is taken from the reply, not from the argument, so the device shows what the back
      // end accepted. A reply with an empty name counts as a failure.
      currentUser_->displayName = reply.body["displayName"];
      Store();
    }
    if (done) done(updated ? std::string() : Failure(reply));
  });
}

void FirebaseAuth::SignOut() {
  if (!currentUser_) return;
  BackendRequest request;
  request.op = BackendRequest::Op::SignOut;
  // The request takes the token before Forget empties it; in the other order the back end could
  // not tell which session to end.
  request.token = connection_->token();
  connection_->Send(std::move(request), nullptr);
  Forget();
}

void FirebaseAuth::Forget() {
  currentUser_.reset();
  connection_->SetToken("");
  connection_->SetUserId("");
  // With an error code, remove does not throw when the file cannot be deleted.
  std::error_code ec;
  std::filesystem::remove(SessionPath(), ec);
}

void FirebaseAuth::SignIn(BackendRequest request, Done done) {
  connection_->Send(std::move(request), [this, done](const BackendReply& reply) {
    // Until a complete reply is here nothing changes: after a failed attempt the former user, if
    // any, is still signed in.
    if (!reply.ok() || !IsText(reply.body, "uid") || !IsText(reply.body, "token")) {
      if (done) done(Failure(reply));
      return;
    }
    Adopt(reply.body["uid"], reply.body["token"], reply.body.value("isAnonymous", false));
    if (done) done(std::string());
  });
}

// The new user starts without a display name, even when the same account signs in again. SetToken
// has to come before Store, which reads the token back from the connection.
void FirebaseAuth::Adopt(const std::string& userId, const std::string& token, bool isAnonymous) {
  FirebaseUser user;
  user.userId = userId;
  user.isAnonymous = isAnonymous;
  currentUser_ = user;
  connection_->SetToken(token);
  connection_->SetUserId(userId);
  Store();
}

void FirebaseAuth::Restore() {
  std::optional<std::string> text = engine::Files::ReadText(SessionPath());
  if (!text) return;
  nlohmann::json session = OutsideJson::Parse(*text);
  // A token means something only to the back end that issued it, so a session stored under another
  // address is left unused and the player starts signed out.
  if (!IsText(session, "uid") || !IsText(session, "token") ||
      session.value("backend", std::string()) != connection_->transport().address())
    return;
  FirebaseUser user;
  user.userId = session["uid"];
  // A session that does not say is taken for a guest, which still allows it to be linked; a
  // sign-in reply that does not say is taken for a full account.
  user.isAnonymous = session.value("isAnonymous", true);
  if (IsText(session, "displayName")) user.displayName = session["displayName"];
  currentUser_ = user;
  connection_->SetToken(session["token"]);
  connection_->SetUserId(user.userId);
}

void FirebaseAuth::Store() {
  if (!currentUser_) return;
  nlohmann::json session = {{"backend", connection_->transport().address()},
                            {"uid", currentUser_->userId},
                            {"token", connection_->token()},
                            {"isAnonymous", currentUser_->isAnonymous}};
  if (!currentUser_->displayName.empty()) session["displayName"] = currentUser_->displayName;
  std::string error;
  // A failed write costs only the next run: the session in memory goes on working.
  if (!engine::Files::WriteTextAtomic(SessionPath(), session.dump(), &error))
    engine::Log::Warning("The sign-in could not be kept on the device: " + error);
}
