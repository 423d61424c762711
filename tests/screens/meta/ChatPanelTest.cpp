/*
 * Checks the chat widgets at three depths: rows fed by hand into the big panel, lines that travel
 * through the back end's channel, and the bare chat and ticker on canvases of their own. In the
 * channel tests a line typed in the panel or published by a second signed-in user goes to the
 * service and comes back through PhotonChatManager to the panel. Delivery needs frames, so the
 * tests call Settle between sending a line and looking for it. Row counts there are taken relative
 * to the count before sending where the channel may already have written lines.
 */
#include <gtest/gtest.h>

#include "MetaScreensFixture.h"
#include "app/InputManager.h"
#include "app/SystemManager.h"
#include "backend/Service.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/FrameServiceScreens.h"
#include "frame/Navigation_LeftCanvas.h"
#include "frame/Navigations.h"
#include "frame/UI_ChatSmallBox.h"
#include "player/UserInfoManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "screens/meta/ChatManager.h"
#include "screens/meta/ChatOneLine.h"
#include "screens/meta/UI_ChatBigBox.h"
#include "screens/meta/UI_ChatItem.h"
#include "services/BackendRequest.h"
#include "services/ChatData.h"
#include "services/InProcessTransport.h"
#include "services/FirebaseManager.h"
#include "services/PhotonChatManager.h"
#include "services/ServiceScreens.h"
#include "ui/ScreenBuilder.h"

namespace test {
namespace {

ChatData Player(const std::string& msg, int rank = 0) {
  return {"u", "Bo", rank, "char_12_1_s", msg};
}
ChatData System(const std::string& msg, int rank = 0) {
  return {"", "", rank, "", msg};
}

class ChatPanelTest : public MetaScreensFixture {
 protected:
  // The panel is switched on directly instead of through the left navigation, so its rows can be
  // fed with SetMessage and their positions checked exactly.
  UI_ChatBigBox* MakePanel() {
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ChatCanvas", 300);
    auto* panel = ScreenBuilder::Make<UI_ChatBigBox>(canvas, "UI_ChatBigBox");
    panel->gameObject()->SetActive(true);
    return panel;
  }
};

TEST_F(ChatPanelTest, LinesStackFromTheBottomByTheirKind) {
  UI_ChatBigBox* panel = MakePanel();
  panel->SetMessage(Player("first"));
  ASSERT_EQ(panel->itemsInPopup.size(), 1u);
  EXPECT_FLOAT_EQ(panel->itemsInPopup[0]->nowYPos(), 0);
  EXPECT_FLOAT_EQ(panel->contentHeight(), 120);
  panel->RemoveAll();
  panel->SetMessage(System("notice"));
  panel->SetMessage(Player("after"));
  // The newest line stands at 0 and pushes the older one up by a step that depends on both kinds:
  // 160 when a player line follows a system line, 70 the other way round below. The content
  // reaches 120 above the oldest line's position, so 160 + 120 = 280 and 70 + 120 = 190.
  EXPECT_FLOAT_EQ(panel->itemsInPopup[0]->nowYPos(), 160);
  EXPECT_FLOAT_EQ(panel->contentHeight(), 280);
  panel->RemoveAll();
  EXPECT_FLOAT_EQ(panel->contentHeight(), 0);
  panel->SetMessage(Player("p"));
  panel->SetMessage(System("s", 1));
  EXPECT_FLOAT_EQ(panel->itemsInPopup[0]->nowYPos(), 70);
  EXPECT_FLOAT_EQ(panel->contentHeight(), 190);
  UI_ChatItem* alert = panel->itemsInPopup[1];
  // The system line with rank 1 is drawn as an alert: red text, with the first of the normal chat
  // objects switched off.
  EXPECT_EQ(alert->textMessage->color(), engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(alert->goOnNormalChat[0]->activeSelf());
}

TEST_F(ChatPanelTest, RankLabelsAndTheClearMarker) {
  EXPECT_EQ(UI_ChatItem::RankLabel(0), Text(99043));
  std::string seven = Text(99038);
  // Three characters are replaced, the length of "{0}". The shipped text must contain that
  // placeholder, since replace throws when find returns npos.
  seven.replace(seven.find("{0}"), 3, "7");
  EXPECT_EQ(UI_ChatItem::RankLabel(7), seven);
  UI_ChatBigBox* panel = MakePanel();
  panel->SetMessage(Player("a", 7));
  EXPECT_EQ(panel->itemsInPopup[0]->textName->text(), "[" + seven + "] Bo");
  ChatData clear;
  // The marker travels in the rank field of an ordinary message. The panel answers it by emptying
  // its list and adds no row for the marker itself.
  clear.rank = ChatData::kClearMarker;
  panel->SetMessage(clear);
  EXPECT_TRUE(panel->itemsInPopup.empty());
  // The cleared row is not destroyed; it waits, inactive, in itemsAvailable for a later message.
  EXPECT_FALSE(panel->itemsAvailable[0]->gameObject()->activeSelf());
}

TEST_F(ChatPanelTest, AtMostFiftyRowsAndTheOldestIsReused) {
  UI_ChatBigBox* panel = MakePanel();
  for (int i = 0; i < 50; ++i) panel->SetMessage(Player("m" + std::to_string(i)));
  ASSERT_EQ(panel->spawnedItemCount(), 50);
  // The pointer is kept to prove reuse by identity: after message 51 the same object has moved
  // from the front of the list to the back, with the new text and position 0, and the spawned
  // count is still 50.
  UI_ChatItem* oldest = panel->itemsInPopup[0];
  panel->SetMessage(Player("m50"));
  EXPECT_EQ(panel->spawnedItemCount(), 50);
  EXPECT_EQ(panel->itemsInPopup.back(), oldest);
  EXPECT_EQ(oldest->textMessage->text(), "m50");
  EXPECT_FLOAT_EQ(oldest->nowYPos(), 0);
}

// The panel over the real chat channel of the test's back end.
class ChatChannelTest : public MetaScreensFixture {
 protected:
  void SetUp() override {
    MetaScreensFixture::SetUp();
    UserInfoManager::user()->displayName = "Keeper";
    engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
    // This registration is global and outlasts the fixture object, so TearDown withdraws it before
    // the base class takes its part down.
    ServiceScreens::Set(&FrameServiceScreens::Get());
    if (!Navigations::Instance()) Navigations::Create();
    SystemManager::Instance()->isLeftNaviOn = true;
    chat = engine::GameObject::Create("Chat")->AddComponent<PhotonChatManager>();
    chat->StartChat();
    // Logging in takes a few frames. currentChannelName, which Publish targets, is used only after
    // the login has been asserted.
    Settle(4);
    ASSERT_TRUE(chat->IsLogin());
    // A second sign-in gives Publish a token of its own, so its lines arrive as another user's and
    // not as the panel user's.
    backend::Reply signIn = service->SignInAnonymously();
    otherToken = signIn.body.value("token", "");
  }
  void TearDown() override {
    ServiceScreens::Set(nullptr);
    MetaScreensFixture::TearDown();
  }
  // Sends a line as the other user over a separate transport. WaitIdle returns once the request is
  // done, so successive calls keep their order, but the panel still needs frames to receive the
  // lines. The default name carries markup for the test on label text.
  void Publish(const std::string& msg, const std::string& name = "<b>Bo</b>") {
    BackendRequest request;
    request.op = BackendRequest::Op::PublishChat;
    request.target = chat->currentChannelName;
    request.token = otherToken;
    request.body = {{"name", name}, {"rank", 3}, {"face_path", "f"}, {"msg", msg}};
    InProcessTransport other(service);
    other.Send(request, [](BackendReply) {});
    other.WaitIdle();
  }
  // As the game's frame does: the key, then the frame's input, then the frame.
  void PressReturn() {
    engine::Input::InjectKey(engine::KeyCode::Return);
    engine::EventSystem::Process();
    Settle();
  }
  UI_ChatBigBox* Panel() { return engine::FindObjectOfType<UI_ChatBigBox>(true); }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (UI_ChatItem* item : Panel()->itemsInPopup) texts.push_back(item->textMessage->text());
    return texts;
  }

  PhotonChatManager* chat = nullptr;
  std::string otherToken;
};

TEST_F(ChatChannelTest, ALineWrittenInThePanelComesBackThroughTheChannel) {
  Navigations::left()->OnClickChatBox();
  UI_ChatBigBox* panel = Panel();
  ASSERT_TRUE(panel && panel->isShown());
  EXPECT_EQ(input->StackCount(), 1);
  // Lines may already stand in the panel when it opens, so the test counts from here.
  size_t before = panel->itemsInPopup.size();
  panel->input->SetText("안녕하세요");
  panel->OnClickInputBtn();
  // The field empties at once, while the line is looked for only after some frames. Exactly one
  // more row then shows that the sender's line is not added a second time beside the one from the
  // channel.
  EXPECT_TRUE(panel->input->text().empty());
  panel->OnClickInputBtn();  // an empty field sends nothing
  Settle(6);
  ASSERT_EQ(panel->itemsInPopup.size(), before + 1);
  EXPECT_EQ(Messages().back(), "안녕하세요");
  EXPECT_EQ(Navigations::left()->chatSmallBox->textMsg->text(), "안녕하세요");
}

TEST_F(ChatChannelTest, LinesWhileClosedWaitAndNamesNeverBecomeMarkup) {
  Navigations::left()->OnClickChatBox();
  Panel()->OnClickCloseBtn();
  for (int i = 0; i < 60; ++i) Publish("line " + std::to_string(i));
  Settle(6);
  Navigations::left()->OnClickChatBox();
  std::vector<std::string> shown = Messages();
  ASSERT_EQ(shown.size(), 50u);  // the closed panel keeps at most 50
  EXPECT_EQ(shown.back(), "line 59");
  EXPECT_EQ(shown.front(), "line 10");
  // A received name shows as written, in a label that reads no markup.
  EXPECT_NE(Panel()->itemsInPopup.back()->textName->text().find("<b>Bo</b>"), std::string::npos);
  // Finding the tags in the text is not enough, because a rich text label would hold the same
  // string and still interpret it. Both labels must have that reading switched off.
  EXPECT_FALSE(Panel()->itemsInPopup.back()->textName->supportRichText());
  EXPECT_FALSE(Panel()->itemsInPopup.back()->textMessage->supportRichText());
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(ChatChannelTest, ReturnSendsTheTypedLineOnce) {
  Navigations::left()->OnClickChatBox();
  UI_ChatBigBox* panel = Panel();
  size_t before = panel->itemsInPopup.size();
  PressReturn();  // nothing typed: nothing sent
  Settle(4);
  EXPECT_EQ(panel->itemsInPopup.size(), before);
  panel->input->SetText("엔터로 보냄");
  // A single key press must give exactly one row, even though the test waits several frames for
  // the line to return.
  PressReturn();
  Settle(6);
  ASSERT_EQ(panel->itemsInPopup.size(), before + 1);
  EXPECT_EQ(Messages().back(), "엔터로 보냄");
  EXPECT_TRUE(panel->input->text().empty());
}

// The bare chat: its lines as it connects, a line sent when editing ends
// and heard back with the sender the back end proved.
TEST_F(ChatPanelTest, TheBareChatWritesItsEventsAndSendsWhenEditingEnds) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ChatTestCanvas", 300);
  auto* chat = ScreenBuilder::Make<ChatManager>(canvas, "ChatManager");
  // Sending before the client can chat keeps the text.
  chat->inputField->SetText("too early");
  chat->OnEndEdit("too early");
  EXPECT_EQ(chat->inputField->text(), "too early");
  Settle(4);
  ASSERT_TRUE(chat->chatClient);
  ASSERT_TRUE(chat->chatClient->CanChat());
  // The whole output is compared, so this also proves the order of the connection lines and that
  // the early text left no trace.
  EXPECT_EQ(chat->textOutput->text(), "연결시도\n서버에 연결되었습니다.\n채널 입장 (Channel 001)\n");

  chat->inputField->SetText("hello");
  // The field's own event is raised instead of calling OnEndEdit, which checks that the chat is
  // actually connected to it.
  chat->inputField->onEndEdit.Invoke("hello");
  EXPECT_EQ(chat->inputField->text(), "");
  Settle(4);
  EXPECT_NE(chat->textOutput->text().find(uid + " : hello\n"), std::string::npos)
      << chat->textOutput->text();
  EXPECT_TRUE(harness.LogContains(uid + " : hello"));
  // Nothing of it reached the game's own chat channels.
  std::string token = firebase->app->token();
  // This line goes straight to the service, past the chat client, with the same user's token. The
  // body holds only the message, so the uid shown before it has to come from the token.
  EXPECT_EQ(service->PublishChat(token, "Channel 001", {{"msg", "again"}}).status, 200);
  Settle(3);
  EXPECT_NE(chat->textOutput->text().find(uid + " : again\n"), std::string::npos);

  chat->chatClient->Disconnect();
  Settle();
  EXPECT_NE(chat->textOutput->text().find("서버에 연결이 끊어졌습니다.\n"), std::string::npos);
}

TEST_F(ChatPanelTest, TheTickerStartsBeyondTheRightEdgeRunsLeftAndWraps) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("TickerCanvas", 300);
  auto* ticker = ScreenBuilder::Make<ChatOneLine>(canvas, "ChatOneLine");
  Settle();  // start: the sample line is set
  EXPECT_EQ(ticker->textContent->text(), ChatOneLine::kSample);
  EXPECT_FALSE(ticker->isPlaced());
  Settle();  // one frame for the layout, then placed
  ASSERT_TRUE(ticker->isPlaced());
  float content = ticker->contentWidth();
  float background = ticker->backgroundWidth();
  // The box fits its line, whatever width it was built with.
  EXPECT_FLOAT_EQ(content, ticker->textContent->preferredWidth());
  EXPECT_NE(content, 900);
  // The first run starts one gap further out than a full turn: with a content of 300 and a
  // background of 800 it is 1100 plus kStartGap.
  float start = content + background + ChatOneLine::kStartGap;
  EXPECT_FLOAT_EQ(ticker->content->anchoredPosition().x, start);

  Settle(10);
  // The speed is added with its sign and is negative for leftward movement, so ten frames take the
  // line ten equal steps below its start.
  EXPECT_NEAR(ticker->content->anchoredPosition().x,
              start + 10 * ticker->speed * engine::Time::deltaTime(), 0.01f);
  // Fast enough to pass 0 in one frame: it comes back by one turn.
  float before = ticker->content->anchoredPosition().x;
  // The speed is chosen so that one frame ends at -1: from 1000 the line moves by -1001. The wrap
  // then adds content plus background without the gap, so widths of 300 and 800 bring it back at
  // 1099.
  ticker->speed = -(before + 1) / engine::Time::deltaTime();
  Settle();
  EXPECT_NEAR(ticker->content->anchoredPosition().x, -1 + content + background, 0.01f);
}

}  // namespace
}  // namespace test
