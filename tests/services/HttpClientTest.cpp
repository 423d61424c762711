// The game's client over HTTP: two devices on one server started here on a
// free loopback port.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "RecordingScreens.h"
#include "app/SystemManager.h"
#include "backend/HttpServer.h"
#include "backend/Service.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "player/UserInfoManager.h"
#include "services/ChatClient.h"
#include "services/ChatData.h"
#include "services/FirebaseManager.h"
#include "services/GpgsManager.h"
#include "services/HttpTransport.h"
#include "services/PhotonChatManager.h"
#include "services/ServiceScreens.h"
#include "services/ServiceTexts.h"
#include "support/Harness.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Op = BackendRequest::Op;

// Another device: plain requests on a transport of its own.
class OtherDevice {
 public:
  explicit OtherDevice(const std::string& origin)
      : transport_(HttpTransport::Connect(origin, nullptr)) {}
  // Blocks until the reply is in. The handler writes to the local `out` by reference, which holds
  // only because WaitIdle returns before `out` goes out of scope. The token is empty until a test
  // stores the one from a sign-in.
  BackendReply Call(BackendRequest request) {
    request.token = token;
    BackendReply out;
    transport_->Send(request, [&out](BackendReply reply) { out = std::move(reply); });
    transport_->WaitIdle();
    return out;
  }
  std::shared_ptr<HttpTransport> transport() { return transport_; }
  std::string token;
  std::string uid;

 private:
  std::shared_ptr<HttpTransport> transport_;
};

// Records what a plain chat client receives.
class ChatRecorder : public IChatClientListener {
 public:
  // Changed by the client's callbacks, so a test has to keep calling Service while it waits for
  // it.
  bool connected = false;
  std::vector<std::string> messages;
  void OnConnected() override { connected = true; }
  void OnDisconnected() override { connected = false; }
  void OnGetMessages(const std::string&, const std::vector<std::string>& got) override {
    // Keeps only the text of each line; the lines sent in these tests all parse, and one that did
    // not would have no value to read here.
    for (const std::string& message : got) messages.push_back(ChatData::FromJson(message)->msg);
  }
};

class HttpClientTest : public ::testing::Test {
 protected:
  // The order matters: the server must be bound before its port is known, and the address must be
  // set before InitFirebase connects to it. Port 0 lets the system choose a free port, so test
  // runs side by side do not collide.
  void SetUp() override {
    service = backend::Service::Open((harness.dataDir() / "server.sqlite").string());
    backend::HttpServer::Options options;
    options.threads = 16;
    options.heartbeat = 100ms;
    server = std::make_unique<backend::HttpServer>(*service, options);
    port = server->Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    server->Start();
    origin = "http://127.0.0.1:" + std::to_string(port);
    FirebaseManager::SetBackendAddress(origin);
    harness.BuildScene("Stage_v1", [this](engine::Scene&) {
      firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
      records = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
      engine::GameObject::Create("GpgsManager")->AddComponent<GpgsManager>();
      system = engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
    });
    ServiceScreens::Set(&screens);
    firebase = FirebaseManager::Instance();
    firebase->InitFirebase();
    firebase->InitDatabase();
    firebase->InitFireStore();
    firebase->InitFunctions();
  }
  // The game objects go first, while the server still runs. The address is shared by the whole
  // process, so it is emptied for the tests that follow.
  void TearDown() override {
    engine::Loop::Reset();
    FirebaseManager::SetBackendAddress("");
    server->Stop();
  }
  // Steps frames in real time until the condition holds (at most 5 s).
  bool StepUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
      harness.Step();
      std::this_thread::sleep_for(1ms);
    }
    return condition();
  }
  void SignInWithGamesAccount() {
    GpgsManager::Instance()->Login(nullptr, nullptr, false);
    // An ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return firebase->willLoad; }));
  }
  // A second device signed in with the same games account.
  OtherDevice SecondDeviceOfThePlayer() {
    OtherDevice other(origin);
    BackendRequest signIn;
    signIn.op = Op::SignInWithProvider;
    // The same identity token as the first device, so the server gives the same account to both.
    signIn.body = nlohmann::json::parse(GpgsManager::Instance()->GetIdToken());
    BackendReply reply = other.Call(signIn);
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(reply.status, 200) << reply.Describe();
    other.token = reply.body.value("token", "");
    other.uid = reply.body.value("uid", "");
    return other;
  }

  // Members are destroyed from the last to the first: the server before the service it refers to,
  // and the harness, whose data directory holds the database file, after both.
  Harness harness;
  std::unique_ptr<backend::Service> service;
  std::unique_ptr<backend::HttpServer> server;
  int port = 0;
  std::string origin;
  RecordingScreens screens;
  FirebaseManager* firebase = nullptr;
  UserInfoManager* records = nullptr;
  SystemManager* system = nullptr;
};

TEST_F(HttpClientTest, ASecondDevicesClaimEndsTheFirstDevicesSession) {
  ASSERT_EQ(firebase->app->transport().address(), origin);
  SignInWithGamesAccount();
  records->Init(1);
  firebase->GetUserDatabase();
  firebase->GetDeviceIdInServer(1);
  ASSERT_TRUE(StepUntil([&] {
    return firebase->isMyInfoFoundServer1 && firebase->isMyInfoFoundServer2 &&
           firebase->isMyDeviceIdTaskCompleted;
  }));
  // A new account has nothing saved in slot 1. The read must end as Empty, which is an answer of
  // its own.
  EXPECT_EQ(firebase->readServer1, FirebaseManager::CloudRead::Empty);
  firebase->SetDeviceIdInServer();
  // The second claim may only come once the watch is running, as the test is about a change seen
  // while playing.
  ASSERT_TRUE(StepUntil([&] { return firebase->isWatchingDevice(); }));

  OtherDevice phone = SecondDeviceOfThePlayer();
  ASSERT_EQ(phone.uid, firebase->GetUserId());
  BackendRequest read;
  read.op = Op::ReadValue;
  read.target = "device_id/" + phone.uid;
  // The first device's own claim has reached the server.
  EXPECT_EQ(phone.Call(read).body["value"], engine::Device::deviceUniqueIdentifier());
  // Some frames later the first device is still playing.
  for (int i = 0; i < 20; ++i) harness.Step();
  EXPECT_TRUE(screens.toasts.empty());

  BackendRequest claim;
  claim.op = Op::WriteValue;
  claim.target = "device_id/" + phone.uid;
  // A different device name under the same account's key; this one write is all the second device
  // does to take over.
  claim.body = "second-phone";
  ASSERT_TRUE(phone.Call(claim).ok());
  ASSERT_TRUE(StepUntil([&] { return !screens.toasts.empty(); }));
  EXPECT_EQ(screens.toasts[0], ServiceTexts::Get(90031));
  // The message comes first and the quit later, so at this point the game must still be running.
  EXPECT_FALSE(engine::Device::quitRequested());
  harness.Step(62);  // one second of game time
  EXPECT_TRUE(engine::Device::quitRequested());
}

TEST_F(HttpClientTest, ChatFansOutToEveryDeviceInOneOrderAfterTheHistory) {
  SignInWithGamesAccount();
  records->Init(1);
  system->isLeftNaviOn = true;
  OtherDevice friendDevice(origin);
  BackendRequest guest;
  guest.op = Op::SignInAnonymously;
  BackendReply signedIn = friendDevice.Call(guest);
  friendDevice.token = signedIn.body["token"];
  auto publish = [&](const std::string& msg) {
    BackendRequest line;
    line.op = Op::PublishChat;
    line.target = "orvendel1";
    line.body = {{"name", "Friend"}, {"rank", 0}, {"face_path", ""}, {"msg", msg}};
    ASSERT_TRUE(friendDevice.Call(line).ok());
  };
  // Published before anyone subscribes, so both devices can get these two lines only as history.
  publish("before 1");
  publish("before 2");

  ChatRecorder recorder;
  ChatClient friendChat(friendDevice.transport(), friendDevice.token, recorder);
  friendChat.Connect("friend");
  ASSERT_TRUE(StepUntil([&] {
    friendChat.Service();
    return recorder.connected;
  }));
  friendChat.Subscribe("orvendel1");

  auto* chat = engine::GameObject::Create("Chat")->AddComponent<PhotonChatManager>();
  chat->StartChat();
  // Four lines stand in the queue before live chat: two that the client adds itself and the two of
  // the history.
  ASSERT_TRUE(StepUntil([&] { return chat->queue.size() >= 4; }));
  harness.Step(60);  // every send counts for the flood limit on game time
  chat->SendMessageToServer("mine");
  // The two senders use separate connections, so which line the server takes first is not fixed.
  // The test therefore compares the devices with each other and not with a set order.
  publish("theirs");
  chat->SendMessageToServer("mine again");
  publish("theirs again");
  std::vector<std::string> seen;
  ASSERT_TRUE(StepUntil([&] {
    friendChat.Service();
    // Rebuilt from the whole queue on each pass, so no line is counted twice.
    seen.clear();
    for (const ChatData& line : chat->queue) seen.push_back(line.msg);
    // The game's queue has 4 opening lines and 4 live ones, 8 in all. The plain client has no
    // opening lines of its own: 2 from the history and 4 live make 6.
    return seen.size() >= 8 && recorder.messages.size() >= 6;
  }));
  std::vector<std::string> expectedStart = {"", ServiceTexts::Get(99036), "before 1", "before 2"};
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), expectedStart);
  // Cuts off the first 4 lines here and the first 2 below, which leaves the live lines of each
  // device.
  std::vector<std::string> live(seen.begin() + 4, seen.end());
  // Both devices see the same lines in the same order, history first.
  std::vector<std::string> friendLive(recorder.messages.begin() + 2, recorder.messages.end());
  EXPECT_EQ(live, friendLive);
  EXPECT_EQ(std::vector<std::string>(recorder.messages.begin(), recorder.messages.begin() + 2),
            (std::vector<std::string>{"before 1", "before 2"}));
  EXPECT_EQ(live.size(), 4u);
  EXPECT_NE(std::find(live.begin(), live.end(), "mine"), live.end());
}

// The bare chat's channel has a space in its name: it travels encoded.
TEST_F(HttpClientTest, AChannelNameWithASpaceReachesItsChannel) {
  OtherDevice device(origin);
  BackendRequest guest;
  guest.op = Op::SignInAnonymously;
  device.token = device.Call(guest).body["token"];
  ChatRecorder recorder;
  ChatClient chat(device.transport(), device.token, recorder);
  chat.Connect("tester");
  ASSERT_TRUE(StepUntil([&] {
    chat.Service();
    return recorder.connected;
  }));
  chat.Subscribe("Channel 001");
  BackendRequest line;
  line.op = Op::PublishChat;
  line.target = "Channel 001";
  line.body = {{"msg", "hello"}};
  // Sent as a plain request, so the line gets to the recorder only if the publish and the
  // subscription resolve to the same channel.
  BackendReply published = device.Call(line);
  ASSERT_TRUE(published.ok()) << published.Describe();
  ASSERT_TRUE(StepUntil([&] {
    chat.Service();
    return !recorder.messages.empty();
  }));
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"hello"});
  // The space becomes %20 in the path, while the request itself keeps the plain name.
  EXPECT_EQ(HttpTransport::Route(line).second, "/v1/chat/Channel%20001");
}

TEST_F(HttpClientTest, AServerThatIsNotThereFailsTheSignInAndTheDeviceIsOffline) {
  // Stopped only after SetUp, so the client holds a valid address at which nothing listens any
  // more.
  server->Stop();
  int failed = 0;
  firebase->LoginAsGuest([&] { ++failed; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return failed == 1; }));
  EXPECT_FALSE(firebase->willLoad);
  EXPECT_EQ(engine::Device::internetReachability(), engine::NetworkReachability::NotReachable);
}

TEST(HttpAddressTest, OnlyPlainHttpAddressesAreTaken) {
  std::string error;
  // The scheme may be left out and a single closing slash is accepted.
  EXPECT_TRUE(HttpTransport::Connect("127.0.0.1:8080", &error));
  EXPECT_TRUE(HttpTransport::Connect("http://localhost:9/", &error));
  // IPv6 hosts keep their brackets, and the missing scheme is added to the address reported.
  EXPECT_EQ(HttpTransport::Connect("[::1]:8787", &error)->address(), "http://[::1]:8787");
  // Each entry breaks one rule: another scheme, no host, no port, a port outside 1 to 65535 (0 and
  // 70000), or something besides host and port, such as a path, a user name or a query.
  for (const char* bad : {"https://x:1", "http://", "http://host:0", "http://host:70000",
                          "http://host/path", "ftp://host:21", "notaurl", "http://host", "host:",
                          "http://us er@host:80", "http://host:80?x=1", ":8080"}) {
    EXPECT_FALSE(HttpTransport::Connect(bad, &error)) << bad;
    EXPECT_NE(error.find("not a back-end address"), std::string::npos);
  }
}

}  // namespace
}  // namespace test
