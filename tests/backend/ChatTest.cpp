/*
 * Drives the chat calls of the service directly, with no HTTP in between. A subscription hands
 * back a reply with the status and a queue of events, and a published message must come out of the
 * queues of its channel. Tests subscribe first to check live delivery and late to check the stored
 * history. Waits of 1s are for events that must come, waits of 10ms check that none did.
 */
#include <chrono>

#include "BackendFixture.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class ChatTest : public BackendFixture {
 protected:
  // On a timeout this yields the JSON string "none", and indexing that with "msg" throws, so a
  // lost message fails the test instead of comparing as null.
  static nlohmann::json Take(const std::shared_ptr<backend::Subscription>& events) {
    std::optional<backend::StreamEvent> event = events->Next(1s);
    return event ? nlohmann::json::parse(event->data) : nlohmann::json("none");
  }
};

TEST_F(ChatTest, MessagesCarryTheSenderTheTokenProvesInTheFixedKeyOrder) {
  Player a = SignIn(), b = SignIn();
  backend::Stream listener = service_->SubscribeChat(b.token, "orvendel1");
  ASSERT_EQ(listener.reply.status, 200);
  // The body claims b's uid under a's token; the delivered event must name a.
  backend::Reply sent = service_->PublishChat(a.token, "orvendel1",
                                              {{"uid", b.uid},
                                               {"name", "<color=red>A</color>"},
                                               {"rank", 3},
                                               {"face_path", "f1"},
                                               {"msg", "hi"}});
  ASSERT_EQ(sent.status, 200) << sent.body.dump();
  std::optional<backend::StreamEvent> event = listener.events->Next(1s);
  ASSERT_TRUE(event);
  // Compared as raw text, since parsing into nlohmann::json would sort the keys and hide a change
  // of their order.
  EXPECT_EQ(event->data, "{\"uid\":\"" + a.uid +
                             "\",\"name\":\"<color=red>A</color>\",\"rank\":3,\"face_path\":\"f1\","
                             "\"msg\":\"hi\"}");
  EXPECT_EQ(event->id, sent.body["result"]["seq"]);
}

TEST_F(ChatTest, EverySubscriberGetsEveryMessageInOrderAndNewOnesTheLast48) {
  Player a = SignIn(), b = SignIn();
  backend::Stream first = service_->SubscribeChat(a.token, "orvendel2");
  backend::Stream second = service_->SubscribeChat(b.token, "orvendel2");
  for (int i = 0; i < 60; ++i) {
    const Player& sender = i % 2 ? a : b;
    ASSERT_EQ(service_->PublishChat(sender.token, "orvendel2", {{"msg", std::to_string(i)}}).status,
              200);
  }
  // Nothing was read while sending, so each queue has to hold all 60 messages.
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(Take(first.events)["msg"], std::to_string(i));
    EXPECT_EQ(Take(second.events)["msg"], std::to_string(i));
  }
  backend::Stream late = service_->SubscribeChat(a.token, "orvendel2");
  // 60 sent less the 48 kept makes "12" the first one replayed.
  for (int i = 12; i < 60; ++i) EXPECT_EQ(Take(late.events)["msg"], std::to_string(i));
  EXPECT_FALSE(late.events->Next(10ms));
}

TEST_F(ChatTest, SlotsChatInSeparateChannels) {
  Player a = SignIn();
  backend::Stream one = service_->SubscribeChat(a.token, "orvendel1");
  service_->PublishChat(a.token, "orvendel2", {{"msg", "slot two"}});
  EXPECT_FALSE(one.events->Next(10ms));
}

TEST_F(ChatTest, RefusedMessagesReachNobody) {
  Player a = SignIn();
  backend::Stream listener = service_->SubscribeChat(a.token, "orvendel1");
  const nlohmann::json bad[] = {
      {{"msg", "x"}, {"rank", -1}},  // the clear marker is the client's own
      {{"msg", 5}},
      {{"name", "n"}},
      {{"msg", std::string(2000, 'a')}},
      nlohmann::json::array(),
  };
  for (const nlohmann::json& message : bad) {
    EXPECT_EQ(service_->PublishChat(a.token, "orvendel1", message).status, 400) << message.dump();
  }
  EXPECT_EQ(service_->PublishChat(a.token, "general", {{"msg", "x"}}).status, 404);
  EXPECT_EQ(service_->SubscribeChat(a.token, "orvendel").reply.status, 404);
  EXPECT_EQ(service_->PublishChat("", "orvendel1", {{"msg", "x"}}).status, 401);
  EXPECT_FALSE(listener.events->Next(10ms));
}

TEST_F(ChatTest, HistorySurvivesARestart) {
  Player a = SignIn();
  for (int i = 0; i < 50; ++i)
    service_->PublishChat(a.token, "orvendel1", {{"msg", std::to_string(i)}});
  Reopen();
  backend::Stream late = service_->SubscribeChat(a.token, "orvendel1");
  // Of "0" to "49" the last 48 begin at 50 - 48 = 2.
  EXPECT_EQ(Take(late.events)["msg"], "2");
  service_->PublishChat(a.token, "orvendel1", {{"msg", "after"}});
  // Skips "3" to "49", the rest of the replay, to reach the live message.
  for (int i = 3; i < 50; ++i) Take(late.events);
  std::optional<backend::StreamEvent> after = late.events->Next(1s);
  ASSERT_TRUE(after);
  // Numbering goes on from the 50 stored before the restart instead of starting again at 1.
  EXPECT_EQ(after->id, 51);
}

}  // namespace
}  // namespace test
