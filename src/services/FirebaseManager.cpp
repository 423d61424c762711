/*
 * Joins the game to its back end: start-up, sign-in, cloud saves, the one-device rule, callable
 * functions, logs and analytics. InitFirebase picks a transport and builds app, which the other
 * Init methods need; the databases, functions and log store each have to be set up before their
 * calls work. Replies arrive through mainThread_, which Update drains, so callbacks and the flags
 * polled by scenes change on the main thread. GetUserId being empty stands for "not signed in",
 * and nowServer selects the database of the slot in play.
 */
#include "services/FirebaseManager.h"

#include <cstdlib>
#include <utility>

#include "core/DateTime.h"
#include "core/LanguageCode.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"
#include "services/GpgsManager.h"
#include "services/HttpTransport.h"
#include "services/InProcessTransport.h"
#include "services/RankingInfo.h"
#include "services/ReplyValue.h"
#include "services/ServiceScreens.h"
#include "services/ServiceTexts.h"

namespace {

using E_Function = FirebaseManager::E_Function;

// Events raised before the sign-in wait up to this number; those that come later are dropped and
// the earliest are kept.
constexpr std::size_t kMaxPendingEvents = 100;

// A static inside a function is built at its first use, so the address can be set before anything
// else here exists.
std::string& CommandLineAddress() {
  static std::string address;
  return address;
}

std::shared_ptr<BackendTransport>& TransportOverride() {
  static std::shared_ptr<BackendTransport> transport;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    // The hook calls this same function again; hooked is already true by then, so no second hook
    // is added. Releasing the override keeps a transport from one run of the loop out of the next.
    engine::Loop::AddResetHook([] { TransportOverride().reset(); });
  }
  return transport;
}

bool Has(const nlohmann::json& object, const char* key) {
  return ReplyValue::Find(object, key) != nullptr;
}

// Strict, unlike the mail check below: one entry without a key refuses the list. An empty list
// passes, a missing one does not.
bool EntriesHave(const nlohmann::json* list, std::initializer_list<const char*> keys) {
  if (!list || !list->is_array()) return false;
  for (const nlohmann::json& entry : *list)
    for (const char* key : keys)
      if (!Has(entry, key)) return false;
  return true;
}

// A mail list may hold a mail the screen cannot read: it is left out there,
// and the rest still arrive (a receive-all has already marked them all).
// Only a list of which nothing can be read is refused.
bool SomeEntryHasOrEmpty(const nlohmann::json& list, std::initializer_list<const char*> keys) {
  // An empty mailbox is a valid answer, not a failure.
  if (list.empty()) return true;
  for (const nlohmann::json& entry : list) {
    bool all = true;
    for (const char* key : keys) all = all && Has(entry, key);
    if (all) return true;
  }
  return false;
}

// What is wrong with a function's result for the reply its callers read;
// empty when nothing is.
std::string CheckReply(E_Function type, const nlohmann::json& result) {
  // A deletion is judged by the call's error alone, whatever its result looks like; the other
  // functions have to answer with a list.
  if (type == E_Function::fun_deleteUser) return "";
  if (!result.is_array()) return "the result is not a list";
  const nlohmann::json* first = ReplyValue::First(result);
  switch (type) {
    case E_Function::fun_getUserMailBox:
      return SomeEntryHasOrEmpty(result, {"idx", "item_id", "count", "message", "remaining_time"})
                 ? ""
                 : "no mail can be read";
    case E_Function::fun_receiveAllMailBox:
      return SomeEntryHasOrEmpty(result, {"item_id", "count"}) ? "" : "no received mail can be read";
    case E_Function::fun_receiveMailBox:
    case E_Function::fun_checkNickname:
    case E_Function::fun_useCoupon:
      return first && Has(*first, "result") ? "" : "the reply has no \"result\"";
    case E_Function::fun_getMyStageRanking:
    case E_Function::fun_getMyWorldRanking:
      // No entry means that the player has no rank yet; the reply passes and the rank kept here
      // stays as it is.
      if (result.empty()) return "";
      return first && Has(*first, "myRanking") ? "" : "the reply has no \"myRanking\"";
    case E_Function::fun_getStageRanking:
    case E_Function::fun_getWorldRanking: {
      // The top lists need more than the own rank: the world ranking also needs "myScore", and
      // both need a "topRanklist" whose entries all have a "rank".
      if (!first || !Has(*first, "myRanking")) return "the reply has no \"myRanking\"";
      if (type == E_Function::fun_getWorldRanking && !Has(*first, "myScore"))
        return "the reply has no \"myScore\"";
      return EntriesHave(ReplyValue::Find(*first, "topRanklist"), {"rank"})
                 ? ""
                 : "the top list is missing or an entry has no \"rank\"";
    }
    case E_Function::fun_startCheck:
    case E_Function::fun_deleteUser:
      return "";
  }
  return "";
}

std::string Slot(int instance) {
  return "slot " + std::to_string(instance);
}

}  // namespace

// The text is the name the back end is called by, so it has to match the function there and not
// merely read well in a log.
const char* FirebaseManager::FunctionName(E_Function function) {
  switch (function) {
    case E_Function::fun_getUserMailBox:
      return "fun_getUserMailBox";
    case E_Function::fun_receiveMailBox:
      return "fun_receiveMailBox";
    case E_Function::fun_receiveAllMailBox:
      return "fun_receiveAllMailBox";
    case E_Function::fun_getStageRanking:
      return "fun_getStageRanking";
    case E_Function::fun_getMyStageRanking:
      return "fun_getMyStageRanking";
    case E_Function::fun_getWorldRanking:
      return "fun_getWorldRanking";
    case E_Function::fun_getMyWorldRanking:
      return "fun_getMyWorldRanking";
    case E_Function::fun_startCheck:
      return "fun_startCheck";
    case E_Function::fun_checkNickname:
      return "fun_checkNickname";
    case E_Function::fun_deleteUser:
      return "fun_deleteUser";
    case E_Function::fun_useCoupon:
      return "fun_useCoupon";
  }
  return "";
}

void FirebaseManager::SetBackendAddress(std::string address) {
  CommandLineAddress() = std::move(address);
}

std::string FirebaseManager::BackendAddress() {
  // The address set by SetBackendAddress wins over the environment. Empty from both makes
  // InitFirebase open the in-process service instead.
  if (!CommandLineAddress().empty()) return CommandLineAddress();
  const char* fromEnvironment = std::getenv("KINGDOMS_BACKEND_URL");
  return fromEnvironment ? fromEnvironment : "";
}

// Has to come before InitFirebase, which looks at the override only while app is still empty.
void FirebaseManager::UseTransport(std::shared_ptr<BackendTransport> transport) {
  TransportOverride() = std::move(transport);
}

// Lifecycle ------------------------------------------------------------------

void FirebaseManager::Awake() {
  // The check below asks for the instance after the base class has run. A second manager, or one
  // placed under a parent object, is not kept across scene loads.
  Singleton<FirebaseManager>::Awake();
  // The one-device watch and the in-process service last for the run.
  if (Exists() && Instance() == this && !gameObject()->parent())
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

// Registers this object for the four roles through which the player code reaches the back end;
// OnDestroy takes them back.
void FirebaseManager::Initialize() {
  NeighbourServices::SetUploader(this);
  NeighbourServices::SetEconomyLog(this);
  // The rules' new-player funnel steps (main quest, chapters) are analytics events of ours.
  NeighbourServices::SetFunnelLog(this);
  NeighbourServices::SetBattleBackEnd(this);
}

void FirebaseManager::Update() {
  // Replies, failures reported by Fail and posted actions run here. While Update does not run, no
  // request appears to finish.
  mainThread_->Drain();
}

// A role is given up only if it is still held by this object, so that a manager registered since
// then keeps its place. The reachability provider is set together with app, hence the test on it.
void FirebaseManager::OnDestroy() {
  StopDeviceWatch();
  if (&NeighbourServices::uploader() == static_cast<IRecordUploader*>(this))
    NeighbourServices::SetUploader(nullptr);
  if (&NeighbourServices::economyLog() == static_cast<IEconomyLog*>(this))
    NeighbourServices::SetEconomyLog(nullptr);
  if (&NeighbourServices::funnelLog() == static_cast<IFunnelLog*>(this))
    NeighbourServices::SetFunnelLog(nullptr);
  if (NeighbourServices::battleBackEnd() == this) NeighbourServices::SetBattleBackEnd(nullptr);
  if (app) engine::Device::SetReachabilityProvider(nullptr);
}

void FirebaseManager::Later(Action action) {
  if (action) mainThread_->Post(std::move(action));
}

// Reports a failure found before anything was sent. It goes through the queue, so the caller's
// remaining lines run before onFailed, just as with a failure that comes from the back end.
void FirebaseManager::Fail(Action onFailed) {
  Later(std::move(onFailed));
}

// Set-up -------------------------------------------------------------------

void FirebaseManager::InitFirebase() {
  // Later calls keep the connection and only make sure of the authentication. After a failed start
  // app is still empty, so another call tries again.
  if (app) {
    InitAuth();
    return;
  }
  std::string error;
  // The order of choice is a transport set by UseTransport, then an address, then a service inside
  // the process with its data in "backend.sqlite".
  std::shared_ptr<BackendTransport> transport = TransportOverride();
  if (!transport) {
    std::string address = BackendAddress();
    if (!address.empty()) {
      transport = HttpTransport::Connect(address, &error);
    } else {
      std::shared_ptr<backend::Service> service = InProcessTransport::OpenService(
          engine::Files::PersistentDataPath() / "backend.sqlite", &error);
      if (service) transport = std::make_shared<InProcessTransport>(service);
    }
  }
  if (!transport) {
    engine::Log::Error("The back end could not be started: " + error);
    return;
  }
  app = std::make_shared<BackendConnection>(transport, mainThread_);
  // The provider outlives this function and must not keep the transport alive. Once the transport
  // is gone, it answers that the network is reachable.
  std::weak_ptr<BackendTransport> weak = transport;
  engine::Device::SetReachabilityProvider([weak] {
    std::shared_ptr<BackendTransport> live = weak.lock();
    return !live || live->reachable();
  });
  engine::Log::Info("Back end: " + transport->address());
  InitAuth();
  InitRemoteConfig();
}

void FirebaseManager::InitAuth() {
  if (!app) return;
  // An existing object is kept, and with it the signed-in user. Building one restores the session
  // stored on the device, so a player can be signed in from here on without a sign-in call.
  if (!auth) auth = std::make_unique<FirebaseAuth>(app);
  isAuthInited = true;
}

void FirebaseManager::InitDatabase() {
  if (!app) {
    engine::Log::Error("InitDatabase: the back end is not started");
    return;
  }
  // The instance number is the slot number: save slot 1 lives in the first database and slot 2 in
  // the second.
  referenceServer1 = std::make_unique<DatabaseReference>(app, 1);
  referenceServer2 = std::make_unique<DatabaseReference>(app, 2);
  isDatabaseInited = true;
}

void FirebaseManager::InitFireStore() {
  if (!app) return;
  db = std::make_unique<DocumentStore>(app);
}

void FirebaseManager::InitFunctions() {
  if (!app) {
    engine::Log::Error("InitFunctions: the back end is not started");
    return;
  }
  functions = std::make_unique<CallableFunctions>(app);
  // Start-check replies gathered earlier are dropped. The flag below also releases the routine
  // that waits to ask for the player's stage rank.
  rrList.clear();
  isFunctionInited = true;
}

void FirebaseManager::InitRemoteConfig() {
  if (!app) return;
  remoteConfig = std::make_unique<RemoteConfig>(app);
  // Defaults are set before the fetch is started, so the key has a value even if the fetch fails.
  remoteConfig->SetDefaults({{"ios_cheat_ver", "0"}});
  remoteConfig->SetConfigSettings(120000, 0);
  FetchRemoteData();
}

void FirebaseManager::FetchRemoteData() {
  if (!remoteConfig) return;
  remoteConfig->Fetch(0, [this](const std::string& error) { RemoteDataFetchComplete(error); });
}

void FirebaseManager::RemoteDataFetchComplete(const std::string& error) {
  if (!error.empty()) {
    engine::Log::Warning("Remote configuration: the fetch failed: " + error);
    return;
  }
  engine::Log::Info("Remote configuration: fetch completed successfully");
  // Activation follows a successful fetch only; a failed one is logged above and is not tried
  // again from here.
  remoteConfig->Activate();
  engine::Log::Info("Remote configuration: values active since " +
                    DateTime::UtcNow().ToIsoString());
}

std::string FirebaseManager::GetRemoteValue(const std::string& key) const {
  return remoteConfig ? remoteConfig->GetValue(key) : std::string();
}

void FirebaseManager::InitMessaging() {
  messagingInited_ = true;
  engine::Log::Info("Push messaging: no push service here; its events are only logged");
}

void FirebaseManager::OnTokenReceived(const std::string&) {
  // The token is left out of the log on purpose of the message: only its arrival is noted, and
  // only once InitMessaging has run.
  if (messagingInited_) engine::Log::Info("Received Registration Token: ");
}

void FirebaseManager::OnMessageReceived(const std::string& from, const std::string& messageId) {
  if (!messagingInited_) return;
  engine::Log::Info("From: " + from);
  engine::Log::Info("Message ID: " + messageId);
}

void FirebaseManager::InitCrashlytics() {}

void FirebaseManager::GetUser() {}

// Sign-in ----------------------------------------------------------------------

void FirebaseManager::LoginAsGuest(Action onFailed, Action onSuccess) {
  onAuthFailed = onFailed;
  onAuthSuccess = onSuccess;
  if (!auth) {
    engine::Log::Error("Guest sign-in: authentication is not set up");
    Fail(onFailed);
    return;
  }
  // Success is reported through willLoad alone, which the start-up scene
  // polls; onSuccess is kept in onAuthSuccess and not run.
  auth->SignInAnonymously([this, onFailed](const std::string& error) {
    // Runs when the reply is drained, with the manager's state as it is then; a failed attempt
    // leaves isGuest and willLoad untouched.
    if (!error.empty()) {
      engine::Log::Error("Guest sign-in failed: " + error);
      if (onFailed) onFailed();
      return;
    }
    isGuest = true;
    willLoad = true;
    engine::Log::Info("Signed in as a guest");
    // The user id exists from here on, so the events that waited for it can go out.
    FlushEvents();
  });
}

void FirebaseManager::LoginWithGpgs(const std::string&, Action onFailed, Action onSuccess) {
  onAuthFailed = onFailed;
  onAuthSuccess = onSuccess;
  if (!auth) {
    engine::Log::Error("Games-service sign-in: authentication is not set up");
    Fail(onFailed);
    return;
  }
  // The token text passed in is not used: the routine asks GpgsManager for one itself and waits
  // until it has it.
  StartRoutine(IELoginWithGpgs(onFailed, onSuccess, false));
}

void FirebaseManager::SetGuestToGpgs(Action onFailed, Action onSuccess) {
  // Only a guest can be linked. With nobody signed in, or a full account, the call fails without
  // opening the games-service login.
  if (!auth || !auth->currentUser() || !auth->currentUser()->isAnonymous) {
    engine::Log::Error("익명 아니니까 리턴");
    Fail(onFailed);
    return;
  }
  if (!GpgsManager::Exists()) {
    engine::Log::Error("Account link: there is no games-service sign-in");
    Fail(onFailed);
    return;
  }
  // Starts the games-service login in its linking mode. The link with the back end is made by the
  // routine that SetGuestToGpgs2 starts.
  GpgsManager::Instance()->Login(onFailed, onSuccess, true);
}

void FirebaseManager::SetGuestToGpgs2(const std::string&, Action onFailed, Action onSuccess) {
  if (!auth) {
    engine::Log::Error("Account link: authentication is not set up");
    Fail(onFailed);
    return;
  }
  StartRoutine(IELoginWithGpgs(onFailed, onSuccess, true));
}

// Waits for the games service's identity token, then links the guest or signs in with it. The
// actions are taken by value because the routine goes on after its caller has returned; references
// would dangle after the first wait.
engine::Routine FirebaseManager::IELoginWithGpgs(Action onFailed, Action onSuccess, bool link) {
  std::string token;
  for (;;) {
    // Asked again in each pass, because the manager may be destroyed between two frames.
    if (!GpgsManager::Exists()) {
      engine::Log::Error("Games-service sign-in: there is no games service");
      if (onFailed) onFailed();
      co_return;
    }
    token = GpgsManager::Instance()->GetIdToken();
    // An empty token means that the login is not finished, so the routine looks again in the next
    // frame. The wait has no time limit; it ends with a token or with the games service gone.
    if (!token.empty()) break;
    engine::NextFrame next;
    co_await next;
  }
  if (link) {
    // Linking keeps the user id, so the cloud records of the guest stay where they are and nothing
    // has to be moved.
    auth->LinkWithGamesService(token, [this, onFailed, onSuccess](const std::string& error) {
      if (!error.empty()) {
        engine::Log::Error("Account link failed: " + error);
        if (onFailed) onFailed();
        return;
      }
      engine::Log::Info("The guest account is now linked to the games account");
      willLoad = true;
      if (onSuccess) onSuccess();
    });
    co_return;
  }
  auth->SignInWithGamesService(token, [this, onFailed, onSuccess](const std::string& error) {
    if (!error.empty()) {
      engine::Log::Error("Games-service sign-in failed: " + error);
      if (onFailed) onFailed();
      return;
    }
    willLoad = true;
    isGuest = false;
    engine::Log::Info("Signed in with the games account");
    // Goes before onSuccess, so the waiting events are sent ahead of those that onSuccess may
    // raise.
    FlushEvents();
    if (onSuccess) onSuccess();
  });
}

void FirebaseManager::Logout() {
  engine::Preferences::SetInt("Login", 0);
  engine::Preferences::Save();
  // The watch belongs to the account that is being left, so it is closed before the session ends.
  StopDeviceWatch();
  if (auth) auth->SignOut();
}

std::string FirebaseManager::GetUserId() const {
  if (!auth || !auth->currentUser()) return "";
  return auth->currentUser()->userId;
}

std::string FirebaseManager::GetUserEmail() const {
  if (!auth || !auth->currentUser()) return "";
  return auth->currentUser()->email;
}

// Databases ------------------------------------------------------------------

int FirebaseManager::NowSlot() const {
  // Before the start-up has chosen a slot (a stage scene started on its
  // own), the loaded record's slot, so its upload reaches its own database.
  return nowServer != 0 ? nowServer : CurrentServer();
}

// Any slot other than 2 uses the first database. With nowServer still 0 and a loaded record of
// slot 2, the second is chosen. The result is null until InitDatabase has run, which the callers
// check.
DatabaseReference* FirebaseManager::nowReference() const {
  return NowSlot() == 2 ? referenceServer2.get() : referenceServer1.get();
}

// Null unless the last read of the slot found a record; an empty slot and a failed read look the
// same here, and readNowServer tells them apart.
UserInfo* FirebaseManager::userInfoNowServer() const {
  return NowSlot() == 2 ? userInfoServer2.get() : userInfoServer1.get();
}

FirebaseManager::CloudRead FirebaseManager::readNowServer() const {
  return NowSlot() == 2 ? readServer2 : readServer1;
}

void FirebaseManager::SaveUserData(const std::string& userStr, std::function<void()> onSuccess,
                                   std::function<void()> onFailed) {
  if (!auth) {
    engine::Log::Error("오스 널");
    Fail(onFailed);
    return;
  }
  std::string uid = GetUserId();
  if (uid.empty()) {
    engine::Log::Error("유저 아이디없음.");
    Fail(onFailed);
    return;
  }
  DatabaseReference* root = nowReference();
  if (!root) {
    engine::Log::Error("Cloud save: the databases are not set up");
    Fail(onFailed);
    return;
  }
  // A slot found empty can be written, as can one whose record was read. After a failed read,
  // saves stay refused until a new GetUserDatabase call reads the slot.
  CloudRead read = readNowServer();
  if (read == CloudRead::Failed || read == CloudRead::Reading) {
    // Whatever the cloud holds was never seen this run; it must not be lost.
    engine::Log::Warning("Cloud save: the cloud copy of " + Slot(root->instance()) +
                         " could not be read, so it is not replaced");
    Fail(onFailed);
    return;
  }
  // The write replaces the whole record at user_data/uid, not single fields, which is why an
  // unseen cloud copy matters above.
  root->Child("user_data")
      .Child(uid)
      .SetRawJsonValue(userStr, [onSuccess, onFailed](const std::string& error) {
        if (!error.empty()) {
          engine::Log::Error("폴티드 " + error);
          if (onFailed) onFailed();
          return;
        }
        if (onSuccess) onSuccess();
      });
}

// The two reads run side by side and end on their own; a failure of one slot does not touch the
// other.
void FirebaseManager::GetUserDatabase() {
  ReadCloudSave(1);
  ReadCloudSave(2);
}

// Reads one slot and leaves one of three results: Found with a copy, Empty, or Failed. The
// isMyInfoFound flags say that the read has ended, not that a record was found, so whoever polls
// them must look at the state as well.
void FirebaseManager::ReadCloudSave(int instance) {
  bool& ended = instance == 2 ? isMyInfoFoundServer2 : isMyInfoFoundServer1;
  CloudRead& state = instance == 2 ? readServer2 : readServer1;
  std::unique_ptr<UserInfo>& copy = instance == 2 ? userInfoServer2 : userInfoServer1;
  DatabaseReference* root = instance == 2 ? referenceServer2.get() : referenceServer1.get();
  // The old copy goes first, so nobody takes it for the result while the new read is under way.
  copy.reset();
  std::string uid = GetUserId();
  if (!root || uid.empty()) {
    engine::Log::Error("Cloud read of " + Slot(instance) + ": not signed in or not set up");
    state = CloudRead::Failed;
    ended = true;
    return;
  }
  ended = false;
  state = CloudRead::Reading;
  root->Child("user_data")
      .Child(uid)
      .GetValue([this, instance](const std::string& error, const nlohmann::json& value) {
        // Looked up again from the instance number, since this runs after the function that
        // started the read has returned.
        bool& ended = instance == 2 ? isMyInfoFoundServer2 : isMyInfoFoundServer1;
        CloudRead& state = instance == 2 ? readServer2 : readServer1;
        std::unique_ptr<UserInfo>& copy = instance == 2 ? userInfoServer2 : userInfoServer1;
        if (!error.empty()) {
          engine::Log::Error("The cloud copy of " + Slot(instance) +
                             " could not be read: " + error);
          state = CloudRead::Failed;
        } else if (value.is_null()) {
          // Empty is a sure answer that nothing is stored, so a first save may follow; an error
          // leaves that open and is kept apart.
          state = CloudRead::Empty;
        } else {
          try {
            copy = std::make_unique<UserInfo>(UserInfo::FromJsonText(value.dump()));
            state = CloudRead::Found;
          } catch (const std::exception& e) {
            engine::Log::Error("The cloud copy of " + Slot(instance) +
                               " is not a record: " + e.what());
            // Data that is there but cannot be read counts as Failed and not as Empty, otherwise
            // the next save would overwrite it.
            state = CloudRead::Failed;
          }
        }
        // Set last and for every outcome, so a scene that polls it is not left waiting after an
        // error.
        ended = true;
      });
}

void FirebaseManager::GetDeviceIdInServer(int server) {
  // Must come before nowReference, which depends on it. The choice stays in force: later saves,
  // device claims and nicknames go to this slot as well.
  nowServer = server;
  isMyDeviceIdTaskCompleted = false;
  isDeviceIdReadFailed = false;
  deviceIdInServer1.reset();
  DatabaseReference* root = nowReference();
  std::string uid = GetUserId();
  if (!root || uid.empty()) {
    engine::Log::Error("Device read: not signed in or not set up");
    // The read is marked as failed and as completed, since the start-up waits for completion
    // before it looks at the result.
    isDeviceIdReadFailed = true;
    isMyDeviceIdTaskCompleted = true;
    return;
  }
  root->Child("device_id")
      .Child(uid)
      .GetValue([this](const std::string& error, const nlohmann::json& value) {
        if (!error.empty()) {
          engine::Log::Error("The device of the account could not be read: " + error);
          isDeviceIdReadFailed = true;
        } else if (value.is_string()) {
          // The member name says server 1, but it holds the device of whichever slot was asked
          // for. It stays unset when no device is stored.
          deviceIdInServer1 = value.get<std::string>();
        } else if (!value.is_null()) {
          // A value that is not a string is kept as its JSON text, so 42 becomes "42" and still
          // counts as some device.
          deviceIdInServer1 = value.dump();
        }
        isMyDeviceIdTaskCompleted = true;
      });
}

void FirebaseManager::SetDeviceIdInServer() {
  DatabaseReference* root = nowReference();
  std::string uid = GetUserId();
  if (!root || uid.empty()) {
    engine::Log::Error("Device claim: not signed in or not set up");
    return;
  }
  // The watch starts only once the claim has been answered. Its first value is the one stored now;
  // opened earlier, it could deliver the former device's id, and LogoutFunction would close the
  // game on the device that is just taking over.
  root->Child("device_id")
      .Child(uid)
      .SetValue(engine::Device::deviceUniqueIdentifier(), [this, uid](const std::string& error) {
        if (!error.empty()) engine::Log::Warning("The device claim was not written: " + error);
        // Kept for WatchDevice, which DeleteUser also calls to open the same watch again.
        deviceWatchUserId_ = uid;
        WatchDevice();
      });
}

void FirebaseManager::WatchDevice() {
  // Closes the former watch first, so that a second claim or a change of slot does not leave two
  // of them running.
  StopDeviceWatch();
  DatabaseReference* root = nowReference();
  if (!root || deviceWatchUserId_.empty()) return;
  deviceWatch_ = root->Child("device_id")
                     .Child(deviceWatchUserId_)
                     .ValueChanged([this](const nlohmann::json& value) { LogoutFunction(value); },
                                   [this](const std::string& error) {
                                     engine::Log::Error("The device watch ended: " + error);
                                     // The watch has ended by itself; without the reset DeleteUser
                                     // would take it for a running one.
                                     deviceWatch_.reset();
                                   });
}

void FirebaseManager::StopDeviceWatch() {
  if (!deviceWatch_) return;
  deviceWatch_->Cancel();
  deviceWatch_.reset();
}

void FirebaseManager::LogoutFunction(const nlohmann::json& value) {
  // Only this device's own id is ignored. Another id, a value of another type and null, which
  // follows the removal of the claim, all end the game here.
  if (value.is_string() && value.get<std::string>() == engine::Device::deviceUniqueIdentifier())
    return;
  if (quitting_) return;
  // Further changes during the one-second wait must not show the message or start the quit again.
  quitting_ = true;
  engine::Log::Warning("This account is now played on another device");
  // In the intro scene the game quits at once; elsewhere the player first sees a message.
  if (engine::SceneManager::activeSceneName() == "Intro_v1") {
    engine::Device::RequestQuit();
    return;
  }
  ServiceScreens::Get().ToastMessage(ServiceTexts::Get(90031));
  StartRoutine(IEQuitAfter(1));
}

engine::Routine FirebaseManager::IEQuitAfter(float seconds) {
  engine::WaitForSeconds wait{seconds};
  // Leaves the message a moment on the screen before the quit.
  co_await wait;
  engine::Device::RequestQuit();
}

void FirebaseManager::SetNicknameInServer(const std::string& nickname) {
  DatabaseReference* root = nowReference();
  std::string uid = GetUserId();
  // Without a database or a user nothing is stored and nobody is told; the method has no callback
  // to report to.
  if (!root || uid.empty()) return;
  root->Child("nickname")
      .Child(uid)
      .Child("displayName")
      .SetValue(nickname, [](const std::string& error) {
        if (!error.empty()) engine::Log::Warning("The nickname was not stored: " + error);
      });
}

// Functions ------------------------------------------------------------------

int FirebaseManager::CurrentServer() const {
  // The loaded record decides; before one is loaded, the slot used most recently does.
  if (UserInfo::User* user = UserInfoManager::user()) return user->server;
  return UserInfoManager::GetRecentServer();
}

// The way all callable functions take: it completes the arguments, calls by name, checks the
// reply's shape and then runs exactly one of the two actions, if it is set. Callers can therefore
// rely on the keys that CheckReply demands for their function.
void FirebaseManager::SendFunction(E_Function type, nlohmann::json parameter, ReplyAction onSuccess,
                                   Action onFailed) {
  if (!functions) {
    engine::Log::Error("함수호출불가");
    Fail(onFailed);
    return;
  }
  if (!parameter.is_object()) parameter = nlohmann::json::object();
  // A slot given by the caller stays. StartCheck needs this, since it asks about a slot that need
  // not be the current one.
  if (!parameter.contains("server")) parameter["server"] = CurrentServer();
  std::string name = FunctionName(type);
  functions->Call(name, parameter,
                  [this, type, name, onSuccess, onFailed](const std::string& error,
                                                          const nlohmann::json& result) {
                    // A reply of the wrong shape is treated like a failed call, so onSuccess does
                    // not see it.
                    std::string problem = error.empty() ? CheckReply(type, result) : error;
                    if (!problem.empty()) {
                      engine::Log::Error("함수 실행 실패 :" + name);
                      engine::Log::Error("에러 ////" + problem);
                      if (onFailed) onFailed();
                      return;
                    }
                    // Stored before onSuccess runs, so that action can already read the new list
                    // from here.
                    if (type == E_Function::fun_getUserMailBox) mailResult = result;
                    if (type == E_Function::fun_startCheck) AddStartCheckList(result);
                    if (onSuccess) onSuccess(result);
                  });
}

void FirebaseManager::CheckUserMailBox(ReplyAction onSuccess, Action onFailed) {
  if (!auth) return;
  std::string uid = GetUserId();
  if (uid.empty()) {
    Fail(onFailed);
    return;
  }
  // Built once and reused for the run, "server" included.
  if (mailParameter.is_null() || mailParameter.value("userID", std::string()) != uid) {
    // Another user id, after a new sign-in, builds the arguments afresh. SendFunction leaves the
    // slot inside them alone because the key is already there.
    mailParameter = {{"userID", uid}, {"country", LanguageCode::OfDevice()}};
    mailParameter["server"] = CurrentServer();
  }
  SendFunction(E_Function::fun_getUserMailBox, mailParameter, std::move(onSuccess),
               std::move(onFailed));
}

void FirebaseManager::ReceiveMailBox(const std::string& idx, ReplyAction onSuccess,
                                     Action onFailed) {
  SendFunction(E_Function::fun_receiveMailBox, {{"userID", GetUserId()}, {"idx", idx}},
               std::move(onSuccess), std::move(onFailed));
}

void FirebaseManager::ReceiveAllMailBox(ReplyAction onSuccess, Action onFailed) {
  SendFunction(E_Function::fun_receiveAllMailBox, {{"userID", GetUserId()}}, std::move(onSuccess),
               std::move(onFailed));
}

// The stage argument works as a switch and is not itself sent: 0 with a highest stage of 57 sends
// 57, and -1 leaves "stage" out for the world ranking. Without a loaded record the stage is 0 and
// the names are empty.
nlohmann::json FirebaseManager::RankingArguments(int stage) const {
  UserInfo::User* user = UserInfoManager::user();
  nlohmann::json args = {{"userID", GetUserId()}};
  if (stage >= 0) args["stage"] = user ? user->highestStage : 0;
  args["displayName"] = user ? user->displayName.value_or("") : "";
  args["profileImagePath"] = user ? user->profileImagePath.value_or("") : "";
  return args;
}

void FirebaseManager::GetStageRanking(ReplyAction onSuccess, Action onFailed) {
  SendFunction(E_Function::fun_getStageRanking, RankingArguments(0), std::move(onSuccess),
               [onFailed] {
                 engine::Log::Error("스테이지랭킹실패");
                 if (onFailed) onFailed();
               });
}

void FirebaseManager::GetMyStageRanking() {
  StartRoutine(IEGetMyStageRanking());
}

engine::Routine FirebaseManager::IEGetMyStageRanking() {
  // The rank may be asked for before InitFunctions has run; SendFunction would fail then. The
  // arguments are built after the wait, so they show the record as it is when sent.
  engine::WaitUntil ready{[this] { return isFunctionInited; }};
  co_await ready;
  nlohmann::json args = RankingArguments(0);
  // Without a loaded record there is nothing to show, so "info" is left out and the rank is still
  // asked for.
  if (UserInfoManager::Instance() && UserInfoManager::user()) {
    args["info"] = RankingInfo::UserDataJson(UserInfoManager::Instance()->GetUserDataForRanking());
  }
  SendFunction(
      E_Function::fun_getMyStageRanking, args,
      [this](const nlohmann::json& reply) { OnGetMyStageRanking(reply); },
      [] { engine::Log::Error("내스테이지실패"); });
}

void FirebaseManager::GetWorldRanking(ReplyAction onSuccess, Action onFailed) {
  nlohmann::json args = RankingArguments(-1);
  args["score"] = 0;
  SendFunction(E_Function::fun_getWorldRanking, args, std::move(onSuccess), [onFailed] {
    engine::Log::Error("월드랭킹실패");
    if (onFailed) onFailed();
  });
}

void FirebaseManager::SendMyWorldRanking(const BigInteger& score) {
  // The score goes as text, because a BigInteger may have more digits than a JSON number can keep
  // exactly.
  SendWorldRank(score.ToString());
}

void FirebaseManager::GetMyWorldRanking() {
  // Uses the same function as sending a score, with the number 0 in its place.
  SendWorldRank(0);
}

void FirebaseManager::SendWorldRank(nlohmann::json score) {
  nlohmann::json args = RankingArguments(-1);
  args["score"] = std::move(score);
  SendFunction(
      E_Function::fun_getMyWorldRanking, args,
      [this](const nlohmann::json& reply) { OnGetMyWorldRanking(reply); },
      [] { engine::Log::Error("내월드랭킹실패"); });
}

void FirebaseManager::OnGetMyStageRanking(const nlohmann::json& reply) {
  const nlohmann::json* first = ReplyValue::First(reply);
  if (!first) return;
  // CheckReply has made sure that the key is there, but not what it holds. If it is no whole
  // number, the rank known before stays.
  std::optional<int> rank = ReplyValue::Int(ReplyValue::Find(*first, "myRanking"));
  if (!rank) {
    engine::Log::Error("내스테이지실패: \"myRanking\" is not a whole number");
    return;
  }
  myStageRanking = *rank;
}

void FirebaseManager::OnGetMyWorldRanking(const nlohmann::json& reply) {
  const nlohmann::json* first = ReplyValue::First(reply);
  if (!first) return;
  std::optional<int> rank = ReplyValue::Int(ReplyValue::Find(*first, "myRanking"));
  if (!rank) {
    engine::Log::Error("내월드랭킹실패: \"myRanking\" is not a whole number");
    return;
  }
  myWorldRanking = *rank;
}

void FirebaseManager::AddStartCheckList(nlohmann::json list) {
  // Replies are added in the order they arrive and stay until InitFunctions empties the list.
  rrList.push_back(std::move(list));
}

void FirebaseManager::OnSuccessGetUserMailBox(const nlohmann::json& reply) {
  std::size_t count = reply.is_array() ? reply.size() : 0;
  engine::Log::Info("메일성공 " + std::to_string(count));
}

void FirebaseManager::OnFailGetUserMailBox() {
  engine::Log::Error("메일실패");
}

// There is no success action: SendFunction itself puts the reply into rrList, where the caller
// finds it.
void FirebaseManager::StartCheck(int server, Action onFailed) {
  nlohmann::json args = {{"userID", GetUserId()},
                         {"os", "aos"},
                         {"version", engine::Device::applicationVersion()},
                         {"country", LanguageCode::OfDevice()},
                         {"server", server}};
  SendFunction(E_Function::fun_startCheck, args, nullptr, [onFailed] {
    engine::Log::Error("체크실패");
    if (onFailed) onFailed();
  });
}

void FirebaseManager::CheckNickname(const std::string& nickname, ReplyAction onSuccess,
                                    Action onFailed) {
  SendFunction(E_Function::fun_checkNickname, {{"displayName", nickname}}, std::move(onSuccess),
               std::move(onFailed));
}

void FirebaseManager::DeleteUser(ReplyAction onSuccess, Action onFailed) {
  // The deletion removes the device claim too; a watch still open would
  // take that for another device.
  bool wasWatching = deviceWatch_ != nullptr;
  // Closed before the call is sent, as the removal may be reported before the reply to the
  // deletion arrives.
  StopDeviceWatch();
  SendFunction(E_Function::fun_deleteUser, {{"userID", GetUserId()}}, std::move(onSuccess),
               [this, wasWatching, onFailed] {
                 // The account still exists after a failure, so the one-device rule has to hold
                 // again; a watch that was not open before stays closed.
                 if (wasWatching) WatchDevice();
                 if (onFailed) onFailed();
               });
}

void FirebaseManager::UseCoupon(const std::string& coupon, ReplyAction onSuccess, Action onFailed) {
  SendFunction(
      E_Function::fun_useCoupon,
      {{"userID", GetUserId()}, {"coupon_id", coupon}, {"country", LanguageCode::OfDevice()}},
      std::move(onSuccess), std::move(onFailed));
}

// Logs and analytics ---------------------------------------------------------

void FirebaseManager::AppendLog(const std::string& kind, nlohmann::ordered_json data, bool withUser,
                                bool upload) {
  if (!db) return;
  if (!data.is_object()) data = nlohmann::ordered_json::object();
  // Replaces a "server" the record may already have, unlike SendFunction, which keeps the
  // caller's.
  data["server"] = CurrentServer();
  if (withUser) {
    data["user_id"] = GetUserId();
    data["create_date"] = DateTime::UtcNow().ToIsoString();
  }
  db->Add(kind, data);
  // The cloud save is asked for right after the record is handed over and does not wait for it, so
  // a log that fails does not hold the save back.
  if (upload && UserInfoManager::Instance()) UserInfoManager::Instance()->SaveToServer();
}

void FirebaseManager::LogPlayData(nlohmann::ordered_json data) {
  // The play log goes without "user_id" and "create_date"; the currency and chat logs get both.
  AppendLog("play", std::move(data), false, true);
}

void FirebaseManager::LogDiaData(nlohmann::ordered_json data) {
  AppendLog("dia", std::move(data), true, true);
}

void FirebaseManager::LogPearlData(nlohmann::ordered_json data) {
  AppendLog("pearl", std::move(data), true, true);
}

void FirebaseManager::LogScrollData(nlohmann::ordered_json data) {
  AppendLog("scroll", std::move(data), true, true);
}

void FirebaseManager::LogChatData(nlohmann::ordered_json data) {
  // A chat line changes nothing in the player's record, so it does not ask for a cloud save.
  AppendLog("chat", std::move(data), true, false);
}

void FirebaseManager::SendEvent(const std::string& name, nlohmann::json params) {
  if (!app) return;
  nlohmann::json event = {{"name", name}, {"params", std::move(params)}};
  // The back end takes events from a signed-in player; the first funnel
  // steps come before the sign-in and wait for it.
  if (GetUserId().empty()) {
    // Beyond the limit the new event is dropped without a log entry, and those already waiting
    // keep their order.
    if (pendingEvents_.size() < kMaxPendingEvents) pendingEvents_.push_back(std::move(event));
    return;
  }
  // A sign-in made past this client (Apple's goes to the authentication
  // service itself) sends what waited before the first event after it.
  if (!pendingEvents_.empty()) FlushEvents();
  BackendRequest request;
  request.op = BackendRequest::Op::LogEvent;
  request.body = std::move(event);
  app->Send(std::move(request), [name](const BackendReply& reply) {
    if (!reply.ok()) engine::Log::Warning("Analytics event " + name + ": " + reply.Describe());
  });
}

void FirebaseManager::FlushEvents() {
  std::vector<nlohmann::json> pending;
  // The queue is emptied before the first send. SendEvent calls this method while events wait, so
  // leaving them in place would recurse without end. If the user is gone again, SendEvent simply
  // puts them back.
  pending.swap(pendingEvents_);
  for (nlohmann::json& event : pending) SendEvent(event["name"], event["params"]);
}

void FirebaseManager::LogEvent(const std::string& name) {
  SendEvent(name, nlohmann::json::object());
}

void FirebaseManager::LogEvent(const std::string& name, const std::string& key, float value) {
  SendEvent(name, {{key, value}});
}

void FirebaseManager::LogEvent(const std::string& name, const std::string& key, int value) {
  SendEvent(name, {{key, value}});
}

void FirebaseManager::LogEvent(const std::string& name, const std::string& key,
                               const std::string& value) {
  SendEvent(name, {{key, value}});
}

// Reports a step once per device: for idx 3 the preference "new_user3" is set to 1, and later
// calls return early. The mark is set when the event is handed over, not when the back end has
// taken it.
void FirebaseManager::LogNewUserEvent(int idx, const std::string& value) {
  std::string key = "new_user" + std::to_string(idx);
  if (engine::Preferences::GetInt(key, 0) != 0) return;
  LogEvent("new_user", "new_user_action", value);
  engine::Preferences::SetInt(key, 1);
  engine::Preferences::Save();
}

void FirebaseManager::LogMenuEvent(const std::string& value) {
  LogEvent("menu", "menu_action", value);
}

void FirebaseManager::LogGoldKey(bool isDia) {
  // Only keys paid for with dia are reported; the other case sends no event.
  if (isDia) LogEvent("gold_key", "gold_key_action", std::string("다이아"));
}

void FirebaseManager::LogDiaGet(const BigInteger& count) {
  constexpr int kWholeBelow = 2147483647;
  // Inside these bounds the text fits an int and stoi does not throw: 500 is sent as a number.
  // 2147483647 itself and anything larger go as text, so the reader of the event has to expect
  // both types.
  if (count < BigInteger(kWholeBelow) && count > BigInteger(-kWholeBelow))
    LogEvent("dia_get", "dia_get_action", std::stoi(count.ToString()));
  else
    LogEvent("dia_get", "dia_get_action", count.ToString());
}
