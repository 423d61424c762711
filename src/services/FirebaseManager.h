#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BigInteger.h"
#include "core/Singleton.h"
#include "engine/Routine.h"
#include "player/IBattleBackEnd.h"
#include "player/IEconomyLog.h"
#include "player/IFunnelLog.h"
#include "player/IRecordUploader.h"
#include "player/UserInfo.h"
#include "services/BackendConnection.h"
#include "services/BackendTransport.h"
#include "services/CallableFunctions.h"
#include "services/DatabaseReference.h"
#include "services/DocumentStore.h"
#include "services/FirebaseAuth.h"
#include "services/MainThreadQueue.h"
#include "services/RemoteConfig.h"

// The game's one client of its back end: sign-in, the two realtime-database
// instances (the cloud save and the one-device lock), the callable
// functions, the append-only logs, analytics and remote configuration.
//
// The back end runs inside the game on its own SQLite file in the data
// folder, or on a server when a back-end address is set (--backend or
// KINGDOMS_BACKEND_URL). Every call returns at once. Replies arrive on the
// transport's worker thread and are handed to the main thread, where this
// manager's Update sets the result fields and runs the callbacks; screens
// poll the fields from their frame-stepped routines. Failures reach the
// caller's failure callback; a wait that must end has its caller's time-out
// (the k...Wait constants, seconds of game time).
class FirebaseManager : public Singleton<FirebaseManager>,
                        public IRecordUploader,
                        public IEconomyLog,
                        public IFunnelLog,
                        public IBattleBackEnd {
 public:
  enum class E_Function {
    fun_getUserMailBox = 0,
    fun_receiveMailBox = 1,
    fun_receiveAllMailBox = 2,
    fun_getStageRanking = 3,
    fun_getMyStageRanking = 4,
    fun_getWorldRanking = 5,
    fun_getMyWorldRanking = 6,
    fun_startCheck = 7,
    fun_checkNickname = 8,
    fun_deleteUser = 9,
    fun_useCoupon = 10,
  };
  // How a cloud read ended: Empty is "nothing stored", Failed is "could not
  // be read" (no answer, a refusal, or a copy that is not a record).
  enum class CloudRead { NotRead, Reading, Found, Empty, Failed };

  using Action = std::function<void()>;
  using ReplyAction = std::function<void(const nlohmann::json& reply)>;

  // The callers' waits, in seconds of game time.
  static constexpr float kRankingWait = 10;
  static constexpr float kNicknameWait = 10;
  static constexpr float kSaveWait = 10;
  static constexpr float kLogoutWait = 10;
  static constexpr float kCouponWait = 20;

  static const char* FunctionName(E_Function function);
  // The server given on the command line; empty means "none given".
  static void SetBackendAddress(std::string address);
  // The command line's server, else KINGDOMS_BACKEND_URL, else empty (the
  // back end runs in process).
  static std::string BackendAddress();
  // Tests: the next InitFirebase uses this transport. Cleared at engine
  // reset.
  static void UseTransport(std::shared_ptr<BackendTransport> transport);

  // Set-up and sign-in -------------------------------------------------
  std::shared_ptr<BackendConnection> app;
  std::unique_ptr<FirebaseAuth> auth;
  bool isAuthInited = false;
  bool isDatabaseInited = false;
  bool isFunctionInited = false;
  bool willLoad = false;
  bool isGuest = false;
  Action onAuthSuccess;
  Action onAuthFailed;
  std::unique_ptr<DocumentStore> db;
  std::unique_ptr<CallableFunctions> functions;
  std::unique_ptr<RemoteConfig> remoteConfig;

  // Databases ------------------------------------------------------------
  std::unique_ptr<DatabaseReference> referenceServer1;
  std::unique_ptr<DatabaseReference> referenceServer2;
  int nowServer = 0;
  std::unique_ptr<UserInfo> userInfoServer1;
  std::unique_ptr<UserInfo> userInfoServer2;
  bool isMyInfoFoundServer1 = false;
  bool isMyInfoFoundServer2 = false;
  CloudRead readServer1 = CloudRead::NotRead;
  CloudRead readServer2 = CloudRead::NotRead;
  std::optional<std::string> deviceIdInServer1;
  bool isMyDeviceIdTaskCompleted = false;
  bool isDeviceIdReadFailed = false;

  // Functions --------------------------------------------------------------
  std::vector<nlohmann::json> rrList;
  nlohmann::json mailParameter;  // null until the first mail-list request
  std::optional<nlohmann::json> mailResult;
  int myStageRanking = 0;
  int myWorldRanking = 0;

  void InitFirebase();
  void InitAuth();
  void InitDatabase();
  void InitFireStore();
  void InitFunctions();
  void InitRemoteConfig();
  void FetchRemoteData();
  void RemoteDataFetchComplete(const std::string& error);
  std::string GetRemoteValue(const std::string& key) const;
  bool IsInitedAll() const { return isDatabaseInited && isFunctionInited; }
  // There is no push service here: messaging only listens to the events
  // below and writes them to the debug log. Nothing starts it.
  void InitMessaging();
  // Push events, heard once InitMessaging has run; the token's value never
  // reaches the log.
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& from, const std::string& messageId);
  bool isMessagingInited() const { return messagingInited_; }
  // There is no crash-report service here (failures go to the debug log),
  // so this has nothing to start.
  void InitCrashlytics();
  void GetUser();

  void LoginAsGuest(Action onFailed, Action onSuccess);
  // authCode is not used: the games service's identity token is.
  void LoginWithGpgs(const std::string& authCode, Action onFailed, Action onSuccess);
  void SetGuestToGpgs(Action onFailed, Action onSuccess);
  void SetGuestToGpgs2(const std::string& authCode, Action onFailed, Action onSuccess);
  void Logout();
  std::string GetUserId() const;
  // IBattleBackEnd
  std::string UserId() const override { return GetUserId(); }
  int MyStageRanking() const override { return myStageRanking; }
  std::string GetUserEmail() const;

  // The instance of nowServer; before a slot is chosen, of the loaded
  // record's slot.
  DatabaseReference* nowReference() const;
  UserInfo* userInfoNowServer() const;
  CloudRead readNowServer() const;
  void SaveUserData(const std::string& userStr, std::function<void()> onSuccess,
                    std::function<void()> onFailed) override;
  void GetUserDatabase();
  void GetDeviceIdInServer(int server);
  void SetDeviceIdInServer();
  void SetNicknameInServer(const std::string& nickname);
  // The one-device watch: any value but this device's id ends the session.
  void LogoutFunction(const nlohmann::json& value);
  bool isWatchingDevice() const { return deviceWatch_ != nullptr; }

  void SendFunction(E_Function type, nlohmann::json parameter, ReplyAction onSuccess,
                    Action onFailed);
  void CheckUserMailBox(ReplyAction onSuccess, Action onFailed);
  void ReceiveMailBox(const std::string& idx, ReplyAction onSuccess, Action onFailed);
  void ReceiveAllMailBox(ReplyAction onSuccess, Action onFailed);
  void GetStageRanking(ReplyAction onSuccess, Action onFailed);
  void GetMyStageRanking() override;
  void GetWorldRanking(ReplyAction onSuccess, Action onFailed);
  void SendMyWorldRanking(const BigInteger& score) override;
  // The world-rank request with the score 0, which never lowers a kept
  // score; nothing calls it.
  void GetMyWorldRanking();
  // server: the slot chosen on the start-up screen (the record is not
  // loaded yet when the check runs).
  void StartCheck(int server, Action onFailed);
  void CheckNickname(const std::string& nickname, ReplyAction onSuccess, Action onFailed);
  void DeleteUser(ReplyAction onSuccess, Action onFailed);
  void UseCoupon(const std::string& coupon, ReplyAction onSuccess, Action onFailed);
  void OnGetMyStageRanking(const nlohmann::json& reply);
  void OnGetMyWorldRanking(const nlohmann::json& reply);
  void AddStartCheckList(nlohmann::json list);
  // Mail-list handlers that only log; the mail screens use their own.
  void OnSuccessGetUserMailBox(const nlohmann::json& reply);
  void OnFailGetUserMailBox();

  void LogPlayData(nlohmann::ordered_json data) override;
  void LogDiaData(nlohmann::ordered_json data) override;
  void LogPearlData(nlohmann::ordered_json data) override;
  void LogScrollData(nlohmann::ordered_json data) override;
  void LogChatData(nlohmann::ordered_json data);
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::string& key, float value);
  void LogEvent(const std::string& name, const std::string& key, int value);
  void LogEvent(const std::string& name, const std::string& key, const std::string& value);
  void LogNewUserEvent(int idx, const std::string& value) override;
  void LogMenuEvent(const std::string& value);
  void LogGoldKey(bool isDia);
  // Diamonds of a stage's first clear: a whole number while it fits, else its digits as text.
  void LogDiaGet(const BigInteger& count) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Initialize() override;

 private:
  // Runs on the main thread at the next Update, never inside the call.
  void Later(Action action);
  void Fail(Action onFailed);
  int CurrentServer() const;
  int NowSlot() const;
  nlohmann::json RankingArguments(int stage) const;
  void SendWorldRank(nlohmann::json score);
  void AppendLog(const std::string& kind, nlohmann::ordered_json data, bool withUser, bool upload);
  void SendEvent(const std::string& name, nlohmann::json params);
  void FlushEvents();
  void ReadCloudSave(int instance);
  void WatchDevice();
  void StopDeviceWatch();
  engine::Routine IELoginWithGpgs(Action onFailed, Action onSuccess, bool link);
  engine::Routine IEGetMyStageRanking();
  engine::Routine IEQuitAfter(float seconds);

  std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
  std::shared_ptr<BackendStream> deviceWatch_;
  std::string deviceWatchUserId_;
  std::vector<nlohmann::json> pendingEvents_;
  bool quitting_ = false;
  bool messagingInited_ = false;
};
