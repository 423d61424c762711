// The world chat through the in-process back end.

#include "ServicesFixture.h"

#include "app/SystemManager.h"
#include "backend/Admin.h"
#include "backend/Service.h"
#include "base/Utf8.h"
#include "engine/GameObject.h"
#include "player/UserInfoManager.h"
#include "services/PhotonChatManager.h"
#include "services/ServiceTexts.h"

namespace test {
namespace {

using Op = BackendRequest::Op;

// Runs the chat manager on the in-process back end, with a second guest publishing under its own
// token as the other player. Sent lines leave through the transport and come back over the
// channel, where SetMessage filters them and passes them to the small box and to either the queue
// or the open large panel. SetUp signs in and loads the slot 2 record before it creates the chat,
// because the user name and channel depend on them. It also sets isLeftNaviOn, without which
// nothing reaches the widgets.
class ChatTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    uid = SignInGuest();
    LoadRecord(2);
    records->userInfo()->user.displayName = "Keeper";
    system = engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
    system->isLeftNaviOn = true;
    chat = engine::GameObject::Create("Chat")->AddComponent<PhotonChatManager>();
    otherToken = TokenOfGuest(&other);
  }
  // Another player's line on a channel.
  void Publish(const std::string& channel, const std::string& msg, const std::string& name = "Bo") {
    BackendRequest request;
    request.op = Op::PublishChat;
    request.target = channel;
    request.body = {{"name", name}, {"rank", 3}, {"face_path", "f"}, {"msg", msg}};
    CallAs(otherToken, request);
  }
  // StartChat only begins the connection, and the steps after it carry the login and the history.
  // Tests that send need this first, since lines sent while disconnected are dropped.
  void Connect() {
    chat->StartChat();
    Settle(4);
    ASSERT_TRUE(chat->IsLogin());
  }
  std::vector<std::string> Texts(const std::vector<ChatData>& lines) {
    std::vector<std::string> texts;
    for (const ChatData& line : lines)
      texts.push_back(line.rank == ChatData::kClearMarker ? "<clear>" : line.msg);
    return texts;
  }
  // Lists what left through the transport, not what came back. A line held by the mute is
  // therefore missing here even though its sender gets a notice.
  std::vector<std::string> Published() {
    std::vector<std::string> lines;
    for (const BackendRequest& request : transport->sent())
      if (request.op == Op::PublishChat) lines.push_back(request.body.value("msg", ""));
    return lines;
  }

  std::string uid, other, otherToken;
  SystemManager* system = nullptr;
  PhotonChatManager* chat = nullptr;
};

TEST_F(ChatTest, TheSlotsChannelSendsItsHistoryAfterTheClearMarker) {
  Publish("orvendel2", "one");
  Publish("orvendel1", "other slot");
  Publish("orvendel2", "two");
  Connect();
  EXPECT_EQ(chat->currentChannelName, "orvendel2");
  EXPECT_EQ(chat->userName, uid);
  std::vector<std::string> expected = {"<clear>", ServiceTexts::Get(99036), "one", "two"};
  // TakeQueued hands over the lines and empties the queue, so later checks start from nothing. The
  // line from orvendel1 is absent because only the slot's own channel is joined.
  EXPECT_EQ(Texts(chat->TakeQueued()), expected);
  EXPECT_EQ(Texts(screens.smallBox), expected);
  // The large panel, once open, gets each new message directly.
  screens.bigBoxActive = true;
  Publish("orvendel2", "three");
  Settle(2);
  EXPECT_EQ(Texts(screens.bigBox), std::vector<std::string>{"three"});
  EXPECT_TRUE(chat->queue.empty());
}

TEST_F(ChatTest, OwnLinesComeBackThroughTheChannelAndAreLogged) {
  Connect();
  chat->TakeQueued();
  firebase->myStageRanking = 7;
  chat->SendMessageToServer("hello");
  Settle(2);
  ASSERT_EQ(chat->queue.size(), 1u);
  const ChatData& line = chat->queue.back();
  EXPECT_EQ(line.msg, "hello");
  EXPECT_EQ(line.uid, uid);  // stamped by the back end
  EXPECT_EQ(line.name, "Keeper");
  // The rank sent with a player's line is the stage ranking set above. A system line goes out with
  // rank 1 and no name instead.
  EXPECT_EQ(line.rank, 7);
  chat->SendMessageToServerBySystem("news", true);
  Settle(2);
  EXPECT_EQ(chat->queue.back().rank, 1);
  EXPECT_EQ(chat->queue.back().name, "");
  backend::Admin admin(service->storage(), [this] { return service->Now(); });
  nlohmann::json logs = admin.ListLogs("chat", "", uid, 10);
  ASSERT_EQ(logs.size(), 2u);
  // The log lists the lines in the order they were sent, with type 1 for the player's own line and
  // type 2 for the system line.
  EXPECT_EQ(logs[0]["data"]["type"], 1);
  EXPECT_EQ(logs[1]["data"]["type"], 2);
  EXPECT_EQ(logs[1]["data"]["msg"], "news");
}

// The five lines go out at about 0 to 4 seconds and the sixth at about 5, still inside the ten
// seconds. The try 100 seconds later is held, and the one at 181 seconds passes. The held try in
// between therefore does not start the three minutes again.
TEST_F(ChatTest, FiveLinesInTenSecondsPassTheSixthMutesForThreeMinutes) {
  Connect();
  Settle();
  for (int i = 0; i < 5; ++i) {
    chat->SendMessageToServer("line " + std::to_string(i));
    StepSeconds(1);
  }
  EXPECT_EQ(Published().size(), 5u);
  chat->TakeQueued();
  chat->SendMessageToServer("sixth");
  Settle(2);
  EXPECT_EQ(Published().size(), 5u);
  // The notice is put into the sender's own queue only. The published count has not moved, so
  // nobody else sees it.
  EXPECT_EQ(Texts(chat->TakeQueued()), std::vector<std::string>{ServiceTexts::Get(90045)});
  StepSeconds(100);
  chat->SendMessageToServer("still muted");
  Settle();
  EXPECT_EQ(Published().size(), 5u);
  StepSeconds(81);
  chat->SendMessageToServer("free again");
  Settle(2);
  EXPECT_EQ(Published().back(), "free again");
}

TEST_F(ChatTest, ALongLineIsCutAtFortyCharactersNeverInsideOne) {
  Connect();
  Settle();
  std::string ascii(41, 'a');
  std::string korean;
  for (int i = 0; i < 41; ++i) korean += "가";
  // 39 letters and the emoji make 40 characters but 43 bytes. The cut keeps all four bytes of the
  // emoji and drops the c; a limit counted in bytes would split it.
  std::string mixed = std::string(39, 'b') + "\xF0\x9F\x98\x80" + "c";  // an emoji at 40
  for (const std::string& text : {ascii, korean, mixed}) {
    chat->SendMessageToServer(text);
    StepSeconds(3);
  }
  std::vector<std::string> sent = Published();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], std::string(40, 'a'));
  EXPECT_EQ(sent[1].size(), 40u * 3);
  EXPECT_EQ(sent[1].substr(0, 3), "가");
  EXPECT_EQ(sent[2], std::string(39, 'b') + "\xF0\x9F\x98\x80");
  // A byte that is not valid UTF-8 counts as one character and is replaced, so the third place
  // holds the three-byte replacement character.
  EXPECT_EQ(base::Utf8::Cut("ab\xFFzz", 3), "ab\xEF\xBF\xBD");
}

TEST_F(ChatTest, BytesThatAreNotUtf8AreSentAndLoggedAsReplacements) {
  Connect();
  Settle();
  // An encoded surrogate and an overlong slash: no characters, but bytes a
  // lax reader would pass on to the JSON writer, which refuses them.
  chat->SendMessageToServer("hi \xED\xA0\x80 \xE0\x80\xAF");
  Settle(2);
  const std::string r = "\xEF\xBF\xBD";
  ASSERT_EQ(Published().size(), 1u);
  // Each bad byte gets its own replacement: three for the surrogate, then the space, then three
  // for the slash.
  EXPECT_EQ(Published()[0], "hi " + r + r + r + " " + r + r + r);
  backend::Admin admin(service->storage(), [this] { return service->Now(); });
  nlohmann::json logs = admin.ListLogs("chat", "", uid, 10);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["data"]["msg"], Published()[0]);
}

TEST_F(ChatTest, ReceivedMarkupIsKeptAsWritten) {
  Connect();
  chat->TakeQueued();
  Publish("orvendel2", "<b>hi</b> <size=90>big</size>", "<color=red>Boss</color>");
  Settle(2);
  ASSERT_EQ(chat->queue.size(), 1u);
  // The chat labels read no markup (see the chat widgets' tests), so the
  // line is stored exactly as it came.
  const ChatData& line = chat->queue.back();
  EXPECT_EQ(line.name, "<color=red>Boss</color>");
  EXPECT_EQ(line.msg, "<b>hi</b> <size=90>big</size>");
}

TEST_F(ChatTest, AReceivedClearMarkerOrABrokenMessageIsDropped) {
  Connect();
  chat->TakeQueued();
  screens.smallBox.clear();
  // Rank -1 is the clear marker, which the chat puts in by itself. Taken from a message, it would
  // let any player wipe the others' panels.
  chat->SetMessage(std::string(R"({"uid":"x","name":"Bo","rank":-1,"face_path":"","msg":"wipe"})"));
  chat->SetMessage(std::string("not json"));
  // One field of the wrong type drops the whole message, although msg could be read.
  chat->SetMessage(std::string(R"({"rank":"high","msg":"x"})"));
  chat->SetMessage(std::string(R"(["uid"])"));
  // This is well-formed JSON with 50,000 nested arrays. It must be dropped like the broken ones,
  // without the nesting exhausting the stack.
  chat->SetMessage("{\"msg\":\"deep\",\"x\":" + std::string(50000, '[') + std::string(50000, ']') +
                   "}");
  EXPECT_TRUE(chat->queue.empty());
  EXPECT_TRUE(screens.smallBox.empty());
  // Missing keys keep their defaults.
  chat->SetMessage(std::string(R"({"msg":"short"})"));
  ASSERT_EQ(chat->queue.size(), 1u);
  EXPECT_EQ(chat->queue.back().rank, 0);
  EXPECT_EQ(chat->queue.back().name, "");
}

TEST_F(ChatTest, TheQueueForTheClosedPanelIsBounded) {
  Connect();
  for (int i = 0; i < 60; ++i) {
    ChatData line;
    line.msg = std::to_string(i);
    chat->SetMessage(line);
  }
  ASSERT_EQ(chat->queue.size(), PhotonChatManager::kQueueLimit);
  EXPECT_EQ(chat->queue.front().msg, "10");
  EXPECT_EQ(chat->queue.back().msg, "59");
}

// The early history line and the greeting are both discarded, not held until the bar appears.
TEST_F(ChatTest, NothingReachesTheWidgetsBeforeTheLeftBarExists) {
  system->isLeftNaviOn = false;
  Publish("orvendel2", "early");
  Connect();
  EXPECT_TRUE(chat->queue.empty());
  EXPECT_TRUE(screens.smallBox.empty());
}

TEST_F(ChatTest, AfterALostConnectionTheKeepAliveReconnectsAndRefills) {
  Publish("orvendel2", "kept");
  Connect();
  chat->TakeQueued();
  service->CloseStreams();  // the chat service drops every connection
  Settle(3);
  EXPECT_FALSE(chat->isChatConnected);
  EXPECT_EQ(Texts(chat->TakeQueued()), std::vector<std::string>{ServiceTexts::Get(99037)});
  // One second past the interval makes sure the keep-alive check has run. The new connection sends
  // the clear marker again before the history, so the refilled panel does not show "kept" twice.
  StepSeconds(PhotonChatManager::kKeepAliveInterval + 1);
  EXPECT_TRUE(chat->IsLogin());
  std::vector<std::string> expected = {"<clear>", ServiceTexts::Get(99036), "kept"};
  EXPECT_EQ(Texts(chat->TakeQueued()), expected);
}

// Connect is not called here, so both ways of sending meet a chat without a connection, and
// neither produces a publish request.
TEST_F(ChatTest, LinesWhileDisconnectedAreDropped) {
  chat->SendMessageToServer("nobody hears");
  chat->SendMessageToServerBySystem("nor this", false);
  Settle(2);
  EXPECT_TRUE(Published().empty());
}

}  // namespace
}  // namespace test
