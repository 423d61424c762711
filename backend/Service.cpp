/*
 * Runs requests along one path: Guard turns exceptions into failure replies, UserOf turns a token
 * into a uid, the arguments are checked, and the work is done. Writes go through Change, which
 * joins a group commit and updates memory in its committed step, or they hold the lock from
 * WritingFor and let the called object store the change. New streams and deletions take that lock
 * too. erased_ remembers deleted uids, so a request whose token was accepted just before the
 * deletion cannot write afterwards.
 */
#include "backend/Service.h"

#include <utility>

#include "backend/Analytics.h"
#include "backend/Coupons.h"
#include "backend/Logs.h"
#include "backend/MailBox.h"
#include "backend/Nicknames.h"
#include "backend/RemoteConfig.h"
#include "backend/SaveSlots.h"
#include "backend/ServiceError.h"
#include "backend/SqliteStorage.h"
#include "backend/StartCheck.h"
#include "backend/UtcTime.h"

namespace backend {

namespace {

// Limits passed along when a text argument is read. kMaxIdBytes covers user ids, player ids and
// credentials; kMaxNameBytes covers nicknames and the names and image paths on rankings, while the
// profile's display name has its own, larger limit.
constexpr std::size_t kMaxIdBytes = 128;
constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMaxInfoBytes = 4096;
constexpr std::size_t kMaxProfileBytes = 256;

// "userID" must name the signed-in user: a request for someone else's data
// is refused, whatever the rest of it says.
void CheckUserId(const Arguments& args, const std::string& uid, bool required) {
  if (!required && !args.Has("userID")) return;
  if (args.Text("userID", kMaxIdBytes) != uid) {
    throw ServiceError::PermissionDenied("\"userID\" is not the signed-in user");
  }
}

int InstanceOf(const Arguments& args) {
  // Server 2 gives instance 2 and other numbers give instance 1, so 0, 1 and 7 share one.
  return SaveSlots::InstanceOf(args.Integer("server", INT32_MIN, INT32_MAX));
}

std::string CountryOf(const Arguments& args) {
  return args.Text("country", 16);
}

}  // namespace

// Members are built in the order the class declares them, not the order written here. storage_ and
// options_ must be declared before the members that use them, or those would be built from an
// object that does not exist yet. The clock given to accounts_ captures this, so the service must
// stay at its address.
Service::Service(std::unique_ptr<Storage> storage, ServiceOptions options)
    : storage_(std::move(storage)),
      options_(std::move(options)),
      commits_(*storage_),
      accounts_([this] { return Now(); }),
      values_(options_.subscriptionCapacity),
      rankings_(*storage_, options_.topListSize),
      chat_(*storage_, options_.chatHistory, options_.subscriptionCapacity) {
  // Ranking replies read only memory, so it is filled before the first request.
  rankings_.Load();
}

Service::~Service() {
  CloseStreams();
}

std::unique_ptr<Service> Service::Open(const std::string& databaseFile, ServiceOptions options) {
  return std::make_unique<Service>(std::make_unique<SqliteStorage>(databaseFile),
                                   std::move(options));
}

std::int64_t Service::Now() const {
  return options_.nowMillis ? options_.nowMillis() : SystemNowMillis();
}

// The handlers go from special to general: a json exception is a std::exception too, and would be
// reported as internal if the last handler came first. Locks taken inside body are already
// released by unwinding when a handler runs.
Reply Service::Guard(const std::string& what, const std::function<Reply()>& body) {
  try {
    return body();
  } catch (const ServiceError& error) {
    return Reply::Failure(error);
  } catch (const nlohmann::json::exception& error) {
    // Texts that are not UTF-8 and the like: the request's fault.
    return Reply::Failure(ServiceError::InvalidArgument(what + ": " + error.what()));
  } catch (const std::exception& error) {
    return Reply::Failure(ServiceError::Internal(what + " failed: " + error.what()));
  }
}

std::unique_lock<std::mutex> Service::Writing() {
  return commits_.Exclusive();
}

// The caller keeps the returned lock in a local variable until its work is done. erased_ is
// checked after the lock is taken; checked before, a deletion could still slip in between.
std::unique_lock<std::mutex> Service::WritingFor(const std::string& uid) {
  std::unique_lock<std::mutex> lock = commits_.Exclusive();
  // Let in just before the user was deleted: nothing of theirs may come back.
  if (erased_.count(uid)) throw ServiceError::Unauthenticated("the token is not valid");
  return lock;
}

// An empty uid skips the deletion check, for changes that are not tied to a signed-in user and for
// SignOut. The callbacks capture locals by reference, and callers read what work filled in as soon
// as this returns, so Run must not return before the change is finished.
void Service::Change(const std::string& uid, const std::function<void(SqlTransaction&)>& work,
                     const std::function<void()>& committed) {
  GroupCommit::Change change;
  change.work = [&](SqlTransaction& tx) {
    // Checked inside the group, which a deletion cannot run beside.
    if (!uid.empty() && erased_.count(uid)) {
      throw ServiceError::Unauthenticated("the token is not valid");
    }
    work(tx);
  };
  change.committed = committed;
  commits_.Run(change);
}

std::string Service::UserOf(const std::string& token) {
  if (std::optional<std::string> known = sessions_.Find(token)) return *known;
  // Taken before storage is read and handed to Remember, so that a sign-out or deletion during the
  // read can be noticed. Taken afterwards, it would hide that change and the outdated answer could
  // be kept.
  std::uint64_t seen = sessions_.generation();
  std::string uid;
  storage_->Read([&](SqlTransaction& tx) { uid = accounts_.Authenticate(tx, token); });
  sessions_.Remember(token, uid, seen);
  return uid;
}

// work must return an object with token and uid. The session enters memory only in the committed
// step, so a failed sign-in leaves no token there.
nlohmann::json Service::Issue(const std::function<nlohmann::json(SqlTransaction&)>& work) {
  nlohmann::json session;
  Change(
      "", [&](SqlTransaction& tx) { session = work(tx); },
      [&] { sessions_.Add(session["token"], session["uid"]); });
  return session;
}

// Accounts -----------------------------------------------------------------

Reply Service::CreateProviderAccount() {
  return Guard("provider account", [&] {
    nlohmann::json account;
    // Drawn before Change, so the group does not wait for it and the transaction only uses the
    // finished values.
    Accounts::Draw draw = Accounts::Fresh();
    Change("", [&](SqlTransaction& tx) { account = accounts_.CreateProviderAccount(tx, draw); });
    return Reply::Body(account);
  });
}

Reply Service::SignInAnonymously() {
  return Guard("anonymous sign-in", [&] {
    Accounts::Draw draw = Accounts::Fresh();
    return Reply::Body(
        Issue([&](SqlTransaction& tx) { return accounts_.SignInAnonymously(tx, draw); }));
  });
}

Reply Service::SignInWithProvider(const nlohmann::json& request) {
  return Guard("provider sign-in", [&] {
    Arguments args(request, "provider sign-in");
    std::string playerId = args.Text("playerId", kMaxIdBytes);
    std::string credential = args.Text("credential", kMaxIdBytes);
    // Only the hash goes into the transaction, not the credential itself.
    std::string credentialHash = Accounts::HashOf(credential);
    Accounts::Draw draw = Accounts::Fresh();
    return Reply::Body(Issue([&](SqlTransaction& tx) {
      return accounts_.SignInWithProvider(tx, playerId, credentialHash, draw);
    }));
  });
}

Reply Service::LinkProvider(const std::string& token, const nlohmann::json& request) {
  return Guard("link", [&] {
    std::string uid = UserOf(token);
    Arguments args(request, "link");
    std::string playerId = args.Text("playerId", kMaxIdBytes);
    std::string credential = args.Text("credential", kMaxIdBytes);
    nlohmann::json user;
    std::string credentialHash = Accounts::HashOf(credential);
    Change(uid,
           [&](SqlTransaction& tx) { user = accounts_.Link(tx, uid, playerId, credentialHash); });
    return Reply::Body(user);
  });
}

Reply Service::CurrentUser(const std::string& token) {
  return Guard("current user", [&] {
    std::string uid = UserOf(token);
    nlohmann::json user;
    storage_->Read([&](SqlTransaction& tx) { user = accounts_.Describe(tx, uid); });
    return Reply::Body(user);
  });
}

Reply Service::UpdateProfile(const std::string& token, const nlohmann::json& request) {
  return Guard("profile", [&] {
    std::string uid = UserOf(token);
    Arguments args(request, "profile");
    std::string displayName = args.Text("displayName", kMaxProfileBytes);
    nlohmann::json profile;
    Change(uid,
           [&](SqlTransaction& tx) { profile = accounts_.UpdateProfile(tx, uid, displayName); });
    return Reply::Body(profile);
  });
}

Reply Service::SignOut(const std::string& token) {
  return Guard("sign-out", [&] {
    // Called for its exception alone: a token that is not valid is refused instead of answered
    // with OK.
    UserOf(token);
    std::string tokenHash = Accounts::HashOf(token);
    // The transaction works with the token's hash, sessions_ with its plain text. Memory forgets
    // the token only in the committed step, so a failed write leaves the session as it was in both
    // places.
    Change(
        "", [&](SqlTransaction& tx) { accounts_.SignOut(tx, tokenHash); },
        [&] { sessions_.Forget(token); });
    return Reply::Result("OK");
  });
}

// Databases ----------------------------------------------------------------

Reply Service::ReadValue(const std::string& token, int instance, const std::string& path) {
  return Guard("read " + path, [&] {
    std::string uid = UserOf(token);
    ValueStore::CheckInstance(instance);
    ValueStore::Path where = ValueStore::Resolve(uid, path);
    return Reply::Body({{"value", values_.Read(*storage_, instance, where)}});
  });
}

Reply Service::WriteValue(const std::string& token, int instance, const std::string& path,
                          const nlohmann::json& value) {
  return Guard("write " + path, [&] {
    std::string uid = UserOf(token);
    ValueStore::CheckInstance(instance);
    ValueStore::Path where = ValueStore::Resolve(uid, path);
    // Checked before joining the group, so a bad value is refused without taking part in a write.
    ValueStore::Ready ready = ValueStore::Check(where, value);
    // Watchers are handed the whole value under its root, while the reply extracts just the part
    // at the written path.
    Change(
        uid, [&](SqlTransaction& tx) { ValueStore::Put(tx, instance, where, ready, Now()); },
        [&] { values_.Changed(instance, where.root, where.uid, ready.whole); });
    return Reply::Body({{"value", ValueStore::Extract(ready.whole, where)}});
  });
}

Reply Service::RemoveValue(const std::string& token, int instance, const std::string& path) {
  return Guard("remove " + path, [&] {
    std::string uid = UserOf(token);
    ValueStore::CheckInstance(instance);
    ValueStore::Path where = ValueStore::Resolve(uid, path);
    Change(
        uid, [&](SqlTransaction& tx) { ValueStore::Delete(tx, instance, where); },
        [&] { values_.Changed(instance, where.root, where.uid, nullptr); });
    return Reply::Body({{"value", nullptr}});
  });
}

Stream Service::WatchValue(const std::string& token, int instance, const std::string& path) {
  // events and uid are filled in only once the watch is registered; after a failure only the reply
  // is set.
  Stream stream;
  stream.reply = Guard("watch " + path, [&] {
    std::string uid = UserOf(token);
    ValueStore::CheckInstance(instance);
    ValueStore::Path where = ValueStore::Resolve(uid, path);
    // Read and registered under the lock that every write takes, so no
    // change falls between the current value and the first event after it.
    auto writing = WritingFor(uid);
    nlohmann::json current;
    storage_->Read([&](SqlTransaction& tx) { current = ValueStore::Get(tx, instance, where); });
    stream.events = values_.Watch(instance, where, current);
    stream.uid = uid;
    return Reply::Body({{"value", current}});
  });
  return stream;
}

// Callable functions ----------------------------------------------------------

const std::map<std::string, Service::Function>& Service::Functions() {
  // Built once, on the first call, and only read afterwards, so threads may share it. A new
  // callable function needs its name here and a method with the same parameters as these.
  static const std::map<std::string, Function> kFunctions = {
      {"fun_getUserMailBox", &Service::GetUserMailBox},
      {"fun_receiveMailBox", &Service::ReceiveMailBox},
      {"fun_receiveAllMailBox", &Service::ReceiveAllMailBox},
      {"fun_getStageRanking", &Service::GetStageRanking},
      {"fun_getMyStageRanking", &Service::GetMyStageRanking},
      {"fun_getWorldRanking", &Service::GetWorldRanking},
      {"fun_getMyWorldRanking", &Service::GetMyWorldRanking},
      {"fun_startCheck", &Service::RunStartCheck},
      {"fun_checkNickname", &Service::CheckNickname},
      {"fun_deleteUser", &Service::DeleteUser},
      {"fun_useCoupon", &Service::UseCoupon},
  };
  return kFunctions;
}

Reply Service::CallFunction(const std::string& token, const std::string& name,
                            const nlohmann::json& request) {
  return Guard(name, [&] {
    std::string uid = UserOf(token);
    auto found = Functions().find(name);
    if (found == Functions().end()) {
      throw ServiceError::NotFound("no function \"" + name + "\"");
    }
    // A fitting body is {"data": {"server": 2}}; only the inner object reaches the function. Its
    // shape is tested first because request["data"] on a const object requires the key to exist.
    if (!request.is_object() || !request.contains("data") || !request["data"].is_object()) {
      throw ServiceError::InvalidArgument(name + ": the body must be {\"data\": {...}}");
    }
    Arguments args(request["data"], name);
    return Reply::Result((this->*(found->second))(uid, args));
  });
}

nlohmann::json Service::GetUserMailBox(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, true);
  std::string country = CountryOf(args);
  int instance = InstanceOf(args);
  nlohmann::json list;
  storage_->Read(
      [&](SqlTransaction& tx) { list = MailBox::List(tx, uid, instance, country, Now()); });
  return list;
}

nlohmann::json Service::ReceiveMailBox(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, true);
  std::int64_t id = args.Id("idx");
  int instance = InstanceOf(args);
  std::string result;
  // Why a mail could not be received comes back as data with status 200, for example [{"result":
  // "EXPIRED"}], not as a failure.
  Change(uid,
         [&](SqlTransaction& tx) { result = MailBox::ReceiveOne(tx, uid, instance, id, Now()); });
  return nlohmann::json::array({{{"result", result}}});
}

nlohmann::json Service::ReceiveAllMailBox(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, true);
  int instance = InstanceOf(args);
  nlohmann::json list;
  Change(uid, [&](SqlTransaction& tx) { list = MailBox::ReceiveAll(tx, uid, instance, Now()); });
  return list;
}

void Service::SubmitRanking(Rankings::Board board, const std::string& uid, const Arguments& args,
                            const char* scoreKey) {
  Rankings::Submission submission;
  submission.uid = uid;
  // Stage numbers become text so both boards compare scores the same way: 12 is passed on as "12".
  submission.score = board == Rankings::Board::kStage
                         ? std::to_string(args.Integer(scoreKey, 0, INT32_MAX))
                         : args.Decimal(scoreKey);
  submission.displayName = args.Text("displayName", kMaxNameBytes);
  submission.profileImagePath = args.Text("profileImagePath", kMaxNameBytes);
  submission.info = args.OptionalText("info", kMaxInfoBytes);
  submission.instance = InstanceOf(args);
  // Most requests only ask: they need not wait for the writes.
  if (!rankings_.Changes(board, submission)) return;
  // Submit plans again under this lock, since another request of the same player may have stored a
  // better score after Changes looked.
  auto writing = WritingFor(uid);
  rankings_.Submit(board, submission, Now());
}

nlohmann::json Service::GetStageRanking(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, true);
  // Submitted before the standing is read, so the reply already counts the value sent with this
  // request.
  SubmitRanking(Rankings::Board::kStage, uid, args, "stage");
  Rankings::Standing standing =
      rankings_.StandingOf(Rankings::Board::kStage, InstanceOf(args), uid, true);
  return nlohmann::json::array(
      {{{"myRanking", standing.rank}, {"topRanklist", std::move(standing.topList)}}});
}

nlohmann::json Service::GetMyStageRanking(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, true);
  SubmitRanking(Rankings::Board::kStage, uid, args, "stage");
  Rankings::Standing standing =
      rankings_.StandingOf(Rankings::Board::kStage, InstanceOf(args), uid, false);
  return nlohmann::json::array({{{"myRanking", standing.rank}}});
}

nlohmann::json Service::GetWorldRanking(const std::string& uid, const Arguments& args) {
  return WorldRanking(uid, args, true);
}

nlohmann::json Service::GetMyWorldRanking(const std::string& uid, const Arguments& args) {
  return WorldRanking(uid, args, false);
}

nlohmann::json Service::WorldRanking(const std::string& uid, const Arguments& args,
                                     bool withTopList) {
  CheckUserId(args, uid, true);
  SubmitRanking(Rankings::Board::kWorld, uid, args, "score");
  Rankings::Standing standing =
      rankings_.StandingOf(Rankings::Board::kWorld, InstanceOf(args), uid, withTopList);
  // A player without an entry gets myRanking 0 and myScore "-999", for example after sending "0"
  // as a first score.
  nlohmann::json reply = {{"myRanking", standing.rank},
                          {"myScore", standing.score.value_or("-999")}};
  if (withTopList) reply["topRanklist"] = std::move(standing.topList);
  return nlohmann::json::array({reply});
}

nlohmann::json Service::RunStartCheck(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, true);
  std::string os = args.Text("os", 16);
  std::string version = args.Text("version", 64);
  if (!StartCheck::IsVersion(version)) {
    throw ServiceError::InvalidArgument(
        "fun_startCheck: \"version\" must be numbers separated by dots");
  }
  std::string country = CountryOf(args);
  // The result is not used: the start check is not given an instance.
  InstanceOf(args);
  nlohmann::json notices;
  storage_->Read(
      [&](SqlTransaction& tx) { notices = StartCheck::Run(tx, uid, os, version, country, Now()); });
  return notices;
}

nlohmann::json Service::CheckNickname(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, false);
  std::string name = args.Text("displayName", kMaxNameBytes);
  int instance = InstanceOf(args);
  int result = Nicknames::kNotAllowed;
  nlohmann::json whole = {{"displayName", name}};
  // dump throws on text that is not UTF-8. Done here, that ends the request before the group is
  // joined.
  std::string text = whole.dump();
  Change(
      uid,
      [&](SqlTransaction& tx) {
        // The reservation and the user's nickname value are written in the same transaction, so
        // the two stay in step. A taken or disallowed name writes neither.
        result = Nicknames::Reserve(tx, instance, uid, name);
        if (result == Nicknames::kFree) {
          ValueStore::Store(tx, instance, "nickname", uid, text, Now());
        }
      },
      [&] {
        // result was set by the work above, so watchers hear only of a name that was stored.
        if (result == Nicknames::kFree) values_.Changed(instance, "nickname", uid, whole);
      });
  return nlohmann::json::array({{{"result", result}}});
}

nlohmann::json Service::DeleteUser(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, true);
  InstanceOf(args);
  // Held until the function returns, so no other write runs between erasing the rows and clearing
  // the memory.
  auto writing = WritingFor(uid);
  EraseUser(uid);
  return nlohmann::json::array({{{"result", "OK"}}});
}

// The caller must hold the write lock. Storage goes first: if the transaction throws, memory is
// untouched and the user stays signed in. No call is given an instance, so the deletion is not
// limited to one save slot. A new table with rows per user needs its own Erase in this
// transaction.
void Service::EraseUser(const std::string& uid) {
  storage_->Transact([&](SqlTransaction& tx) {
    Accounts::Erase(tx, uid);
    ValueStore::Erase(tx, uid);
    Nicknames::Erase(tx, uid);
    MailBox::Erase(tx, uid);
    Rankings::Erase(tx, uid);
    Coupons::Erase(tx, uid);
    Logs::Erase(tx, uid);
    Analytics::Erase(tx, uid);
    ChatChannels::Erase(tx, uid);
    StartCheck::Erase(tx, uid);
  });
  // From here on Change and WritingFor refuse this uid, also for requests whose token was looked
  // up before the deletion.
  erased_.insert(uid);
  sessions_.ForgetUser(uid);
  rankings_.Forget(uid);
  chat_.Forget(uid);
  values_.Erased(uid);
}

nlohmann::json Service::UseCoupon(const std::string& uid, const Arguments& args) {
  CheckUserId(args, uid, true);
  // The entered text exactly as typed; anything too long is simply unknown.
  std::string code = args.Text("coupon_id", 4096);
  CountryOf(args);
  int instance = InstanceOf(args);
  int result = Coupons::kUnknown;
  Change(uid, [&](SqlTransaction& tx) { result = Coupons::Use(tx, uid, instance, code, Now()); });
  return nlohmann::json::array({{{"result", result}}});
}

// Logs, analytics, configuration ---------------------------------------------

Reply Service::AppendLog(const std::string& token, const std::string& kind,
                         const nlohmann::json& record) {
  return Guard(kind + " log", [&] {
    std::string uid = UserOf(token);
    nlohmann::json written;
    // Made before the group is joined, like the account draws.
    std::string id = Logs::NewId();
    Change(uid,
           [&](SqlTransaction& tx) { written = Logs::Append(tx, uid, kind, record, Now(), id); });
    return Reply::Result(written);
  });
}

Reply Service::LogEvent(const std::string& token, const nlohmann::json& event) {
  return Guard("analytics event", [&] {
    std::string uid = UserOf(token);
    Change(uid, [&](SqlTransaction& tx) { Analytics::Record(tx, uid, event, Now()); });
    return Reply::Result("OK");
  });
}

Reply Service::GetRemoteConfig() {
  return Guard("remote configuration", [&] {
    nlohmann::json values;
    storage_->Read([&](SqlTransaction& tx) { values = RemoteConfig::Values(tx); });
    return Reply::Result(values);
  });
}

// Chat ---------------------------------------------------------------------

Reply Service::PublishChat(const std::string& token, const std::string& channel,
                           const nlohmann::json& message) {
  return Guard("chat " + channel, [&] {
    std::string uid = UserOf(token);
    // Publish is given no transaction, so the write lock is taken here and held until it returns.
    auto writing = WritingFor(uid);
    return Reply::Result(chat_.Publish(uid, channel, message, Now()));
  });
}

Stream Service::SubscribeChat(const std::string& token, const std::string& channel) {
  Stream stream;
  stream.reply = Guard("chat " + channel, [&] {
    stream.uid = UserOf(token);
    // The same lock as in PublishChat, so a message is published either wholly before the
    // subscription or after it, not halfway through.
    auto writing = WritingFor(stream.uid);
    stream.events = chat_.Subscribe(channel);
    return Reply::Result("OK");
  });
  return stream;
}

// Takes the write lock, so no stream is opened while the others are being closed. It is a
// std::mutex, which a thread cannot take twice, so code already holding it must not call this.
void Service::CloseStreams() {
  auto writing = Writing();
  values_.CloseAll();
  chat_.CloseAll();
}

}  // namespace backend
