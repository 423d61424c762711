/*
 * Keeps the player in one chat channel, sends lines and routes received ones to the screens.
 * StartChat settles the user and channel names and starts a routine that logs in whenever the
 * client cannot chat; Update services the client, and OnConnected subscribes to the channel.
 * Received JSON and local notices both end in SetMessage(const ChatData&), which feeds the small
 * box and then either the open large panel or the queue that TakeQueued empties.
 */
#include "services/PhotonChatManager.h"

#include <algorithm>
#include <cstdlib>

#include "base/Utf8.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "player/UserInfoManager.h"
#include "services/FirebaseManager.h"
#include "services/ServiceScreens.h"
#include "services/ServiceTexts.h"

namespace {

FirebaseManager* Firebase() {
  return FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
}

bool LeftNaviOn() {
  return ServiceScreens::Get().IsLeftNaviOn();
}

}  // namespace

void PhotonChatManager::Awake() {
  Instance = this;
}

void PhotonChatManager::OnDestroy() {
  // The client was given this object as its listener, so it goes first, while the listener is
  // still whole.
  chatClient.reset();
  // Cleared only if it still points here, so another manager that has since set it in Awake stays
  // registered.
  if (Instance == this) Instance = nullptr;
}

void PhotonChatManager::Update() {
  if (isChatConnected && chatClient) chatClient->Service();
}

void PhotonChatManager::StartChat() {
  FirebaseManager* firebase = Firebase();
  if (firebase && firebase->isAuthInited) {
    userName = firebase->GetUserId();
  } else {
    const char* user = std::getenv("USER");
    userName = user ? user : "";
  }
  // The loaded user's server decides the channel, or the most recent server when no user is
  // loaded; slot 3 gives "orvendel3".
  int slot = UserInfoManager::user() ? UserInfoManager::user()->server
                                     : UserInfoManager::GetRecentServer();
  currentChannelName = "orvendel" + std::to_string(slot);
  // A second StartChat replaces the running routine, so two loops never log in side by side.
  if (keepAlive_) StopRoutine(keepAlive_);
  keepAlive_ = StartRoutine(IEKeepAlive());
}

// Waits once for the stage scene, then checks the login every 15 seconds for as long as the
// routine runs. A lost connection is therefore picked up at the next check, not at once.
engine::Routine PhotonChatManager::IEKeepAlive() {
  engine::WaitUntil inStage{[] { return engine::SceneManager::activeSceneName() == "Stage_v1"; }};
  co_await inStage;
  for (;;) {
    if (!IsLogin()) SetLogin();
    engine::WaitForSeconds pause{kKeepAliveInterval};
    co_await pause;
  }
}

bool PhotonChatManager::IsLogin() const {
  return chatClient && chatClient->CanChat();
}

void PhotonChatManager::SetLogin() {
  FirebaseManager* firebase = Firebase();
  if (!firebase || !firebase->app) {
    engine::Log::Warning("Chat: the back end is not started");
    return;
  }
  // Each login builds a new client with the token the app holds at that moment. The assignment
  // then destroys the old client.
  chatClient =
      std::make_unique<ChatClient>(firebase->app->sharedTransport(), firebase->app->token(), *this);
  chatClient->Connect(userName);
  // Update services the client only while this is true, so it is set here and not left to
  // OnConnected.
  isChatConnected = true;
}

void PhotonChatManager::OnConnected() {
  // The marker has to go before the notice: SetMessage empties the queue when it meets one, so a
  // notice sent first would be lost.
  ChatData clear;
  clear.rank = ChatData::kClearMarker;
  SetMessage(clear);
  AddLocalSystemMessage(ServiceTexts::Get(99036), false);
  chatClient->Subscribe(currentChannelName);
  isChatConnected = engine::SceneManager::activeSceneName() != "Intro_v1";
}

void PhotonChatManager::OnDisconnected() {
  AddLocalSystemMessage(ServiceTexts::Get(99037), false);
  isChatConnected = false;
}

void PhotonChatManager::OnGetMessages(const std::string&,
                                      const std::vector<std::string>& messages) {
  for (const std::string& message : messages) SetMessage(message);
}

void PhotonChatManager::SendMessageToServer(const std::string& text) {
  float now = engine::Time::time();
  // Returning here leaves the end of the mute as it was, so further tries do not lengthen it.
  if (endPlateredStopTime > now) {
    AddLocalSystemMessage(ServiceTexts::Get(90045), false);
    return;
  }
  // Zero marks a slot that has not been used yet, so the first five lines always pass.
  if (chattimes.empty()) chattimes.assign(5, 0.0f);
  auto oldest = std::min_element(chattimes.begin(), chattimes.end());
  // The oldest of the last five sends decides. After sends at 100, 101, 102, 103 and 104, a sixth
  // at 108 is refused, as 100 > 98, and mutes the player until 288. At 110 it passes, as 100 > 100
  // is false, and takes the oldest slot.
  if (*oldest != 0 && *oldest > now - kFloodWindow) {
    endPlateredStopTime = now + kMuteTime;
    AddLocalSystemMessage(ServiceTexts::Get(90045), false);
    return;
  }
  *oldest = now;

  ChatData chat;
  FirebaseManager* firebase = Firebase();
  chat.uid = firebase ? firebase->GetUserId() : "";
  if (UserInfo::User* user = UserInfoManager::user()) {
    chat.name = user->displayName.value_or("");
    chat.face_path = user->profileImagePath.value_or("");
  }
  // Counted in characters, so a cut never splits one; broken bytes become U+FFFD.
  chat.msg = base::Utf8::Cut(text, kMaxCharacters);
  chat.rank = firebase ? firebase->myStageRanking : 0;
  // Publish uses chatClient without a null check, so its callers must test IsLogin first. The send
  // time is already noted, so a line dropped here still counts towards the flood limit.
  if (!IsLogin()) return;
  Publish(chat, 1);
}

// System lines bypass the flood limit and the 40-character cut, and set no uid or name. They are
// logged as type 2, the player's own as type 1.
void PhotonChatManager::SendMessageToServerBySystem(const std::string& text, bool isAlert) {
  ChatData chat;
  chat.msg = text;
  chat.rank = isAlert ? 1 : 0;
  if (!IsLogin()) return;
  Publish(chat, 2);
}

void PhotonChatManager::Publish(const ChatData& chat, int logType) {
  chatClient->Publish(currentChannelName, chat.ToJson());
  if (FirebaseManager* firebase = Firebase())
    firebase->LogChatData({{"type", logType}, {"msg", chat.msg}});
}

void PhotonChatManager::AddLocalSystemMessage(const std::string& str, bool) {
  ChatData chat;
  chat.msg = str;
  SetMessage(chat);
}

void PhotonChatManager::SetMessage(const ChatData& cui) {
  // While the left bar is off, a message is neither shown nor queued.
  if (!LeftNaviOn()) return;
  IServiceScreens& screens = ServiceScreens::Get();
  screens.SetChatSmallBox(cui);
  // An open large panel gets the message directly, so the queue holds only what arrived while it
  // was hidden.
  if (screens.IsChatBigBoxActive()) {
    screens.SetChatBigBox(cui);
    return;
  }
  // A clear marker makes whatever waits before it pointless.
  if (cui.rank == ChatData::kClearMarker) queue.clear();
  // The marker itself is queued too, so the large panel meets it before any later line. Past 50
  // entries the oldest are dropped.
  queue.push_back(cui);
  while (queue.size() > kQueueLimit) queue.pop_front();
}

void PhotonChatManager::SetMessage(const std::string& msg) {
  std::optional<ChatData> chat = ChatData::FromJson(msg);
  if (!chat) {
    engine::Log::Warning("Chat: a message that does not parse was dropped");
    return;
  }
  // Only this device clears its list; a marker from the channel is not obeyed.
  if (chat->rank == ChatData::kClearMarker) return;
  SetMessage(*chat);
}

std::vector<ChatData> PhotonChatManager::TakeQueued() {
  std::vector<ChatData> taken(queue.begin(), queue.end());
  queue.clear();
  return taken;
}
