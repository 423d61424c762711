#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "backend/Accounts.h"
#include "backend/Arguments.h"
#include "backend/ChatChannels.h"
#include "backend/GroupCommit.h"
#include "backend/Rankings.h"
#include "backend/Reply.h"
#include "backend/ServiceOptions.h"
#include "backend/SessionCache.h"
#include "backend/Storage.h"
#include "backend/Stream.h"
#include "backend/ValueStore.h"

namespace backend {

// The back end as one object: accounts, the two databases with their
// watches, the callable functions, logs, analytics, remote configuration and
// chat. The game calls it directly (the in-process transport) and HttpServer
// serves it over HTTP; both get the same replies. Every call but sign-in
// and the remote configuration takes the bearer token issued at sign-in,
// and the user id of the call is the token's. Calls are safe from any thread.
// Reads run side by side. Changes of stored values, accounts, mail, coupons
// and logs are committed in groups (GroupCommit): each in a savepoint of its
// own, answered only once its group committed, and told to memory in the
// stored order. Rankings, chat and account deletion, which read what memory
// holds, run alone under the lock that every group holds. A refused request
// changes nothing.
class Service {
 public:
  explicit Service(std::unique_ptr<Storage> storage, ServiceOptions options = {});
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // A service on the SQLite file (created when missing). Throws
  // std::runtime_error when the file cannot be opened.
  static std::unique_ptr<Service> Open(const std::string& databaseFile,
                                       ServiceOptions options = {});

  // The local games-service provider: a new account {"playerId", "credential"}.
  Reply CreateProviderAccount();
  // {"uid", "token", "isAnonymous": true}
  Reply SignInAnonymously();
  // request {"playerId", "credential"} -> {"uid", "token", "isAnonymous": false}
  Reply SignInWithProvider(const nlohmann::json& request);
  // request {"playerId", "credential"}: binds it to the signed-in guest.
  Reply LinkProvider(const std::string& token, const nlohmann::json& request);
  // {"uid", "isAnonymous", "playerId", "displayName"}
  Reply CurrentUser(const std::string& token);
  // request {"displayName"}: the signed-in user's display name.
  Reply UpdateProfile(const std::string& token, const nlohmann::json& request);
  Reply SignOut(const std::string& token);

  // The databases: instance 1 or 2, path "user_data/{uid}", "device_id/{uid}",
  // "nickname/{uid}" or "nickname/{uid}/displayName". Replies {"value": ...}
  // (null when nothing is stored).
  Reply ReadValue(const std::string& token, int instance, const std::string& path);
  Reply WriteValue(const std::string& token, int instance, const std::string& path,
                   const nlohmann::json& value);
  Reply RemoveValue(const std::string& token, int instance, const std::string& path);
  // Events "value" with the path's value as data: the current one first,
  // then each change ("null" once removed).
  Stream WatchValue(const std::string& token, int instance, const std::string& path);

  // A callable function by name; request {"data": {...}}; reply
  // {"result": ...}.
  Reply CallFunction(const std::string& token, const std::string& name,
                     const nlohmann::json& request);

  Reply AppendLog(const std::string& token, const std::string& kind, const nlohmann::json& record);
  Reply LogEvent(const std::string& token, const nlohmann::json& event);
  // {"result": {key: value}}; needs no token.
  Reply GetRemoteConfig();

  // message {"name", "rank", "face_path", "msg"} -> {"result": {"seq"}}
  Reply PublishChat(const std::string& token, const std::string& channel,
                    const nlohmann::json& message);
  // Events "message" with the stamped message as data: the channel's
  // history first, then every new message.
  Stream SubscribeChat(const std::string& token, const std::string& channel);

  // Ends every watch and chat subscription (the server is stopping).
  void CloseStreams();

  Storage& storage() { return *storage_; }
  std::int64_t Now() const;

 private:
  using Function = nlohmann::json (Service::*)(const std::string& uid, const Arguments& args);
  static const std::map<std::string, Function>& Functions();

  // Runs the body and turns errors into replies.
  Reply Guard(const std::string& what, const std::function<Reply()>& body);
  // Held by a change that runs alone, from its transaction to the memory it
  // updates; no group commits meanwhile.
  std::unique_lock<std::mutex> Writing();
  // The same for a change of a signed-in user; UNAUTHENTICATED once the
  // user was deleted.
  std::unique_lock<std::mutex> WritingFor(const std::string& uid);
  // Commits the work with the changes of other requests and then runs
  // `committed`; for a signed-in user (uid not empty) UNAUTHENTICATED once
  // the user was deleted.
  void Change(const std::string& uid, const std::function<void(SqlTransaction&)>& work,
              const std::function<void()>& committed = {});
  std::string UserOf(const std::string& token);
  // Signs in through the work and remembers the token it issued.
  nlohmann::json Issue(const std::function<nlohmann::json(SqlTransaction&)>& work);

  nlohmann::json GetUserMailBox(const std::string& uid, const Arguments& args);
  nlohmann::json ReceiveMailBox(const std::string& uid, const Arguments& args);
  nlohmann::json ReceiveAllMailBox(const std::string& uid, const Arguments& args);
  nlohmann::json GetStageRanking(const std::string& uid, const Arguments& args);
  nlohmann::json GetMyStageRanking(const std::string& uid, const Arguments& args);
  nlohmann::json GetWorldRanking(const std::string& uid, const Arguments& args);
  nlohmann::json GetMyWorldRanking(const std::string& uid, const Arguments& args);
  nlohmann::json WorldRanking(const std::string& uid, const Arguments& args, bool withTopList);
  nlohmann::json RunStartCheck(const std::string& uid, const Arguments& args);
  nlohmann::json CheckNickname(const std::string& uid, const Arguments& args);
  nlohmann::json DeleteUser(const std::string& uid, const Arguments& args);
  nlohmann::json UseCoupon(const std::string& uid, const Arguments& args);

  // Stores the ranking submission of a stage or world ranking request.
  void SubmitRanking(Rankings::Board board, const std::string& uid, const Arguments& args,
                     const char* scoreKey);
  // Under the write lock.
  void EraseUser(const std::string& uid);

  std::unique_ptr<Storage> storage_;
  ServiceOptions options_;
  GroupCommit commits_;
  Accounts accounts_;
  SessionCache sessions_;
  // Users deleted while this service runs.
  std::unordered_set<std::string> erased_;
  ValueStore values_;
  Rankings rankings_;
  ChatChannels chat_;
};

}  // namespace backend
