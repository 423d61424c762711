// The callable functions: success, refusal and failure of every wrapper,
// and the fields their replies set.

#include "ServicesFixture.h"

#include <thread>

#include "backend/Admin.h"
#include "backend/Service.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "player/UserInfoManager.h"
#include "services/MailResult.h"
#include "services/RankingInfo.h"
#include "services/ReplyWait.h"

namespace test {
namespace {

using Fault = FaultyTransport::Fault;
using State = ReplyWait::State;
using Wait = std::shared_ptr<ReplyWait>;

// A wrapper that takes a success and a failure handler, with the wait its
// callers give it.
struct Wrapper {
  // Also the target that the fault rules and CallsOf look for, so it must match the function the
  // call really sends.
  const char* function;
  float wait;  // seconds; 0: the caller waits without a limit
  std::function<void(FirebaseManager&, const Wait&)> call;
};

// The order matters. Tests pick entries by index: 0 the mail list, 3 the stage ranking, 4 the
// world ranking, 5 the nickname, 6 the coupon. The deletion stands last because it takes away the
// account that the entries before it use.
const std::vector<Wrapper>& Wrappers() {
  static const std::vector<Wrapper> wrappers = {
      {"fun_getUserMailBox", 0,
       [](FirebaseManager& f, const Wait& w) {
         f.CheckUserMailBox(w->OnSuccess(), w->OnFailed());
       }},
      {"fun_receiveMailBox", 0,
       [](FirebaseManager& f, const Wait& w) {
         f.ReceiveMailBox("1", w->OnSuccess(), w->OnFailed());
       }},
      {"fun_receiveAllMailBox", 0,
       [](FirebaseManager& f, const Wait& w) {
         f.ReceiveAllMailBox(w->OnSuccess(), w->OnFailed());
       }},
      {"fun_getStageRanking", FirebaseManager::kRankingWait,
       [](FirebaseManager& f, const Wait& w) { f.GetStageRanking(w->OnSuccess(), w->OnFailed()); }},
      {"fun_getWorldRanking", FirebaseManager::kRankingWait,
       [](FirebaseManager& f, const Wait& w) { f.GetWorldRanking(w->OnSuccess(), w->OnFailed()); }},
      {"fun_checkNickname", FirebaseManager::kNicknameWait,
       [](FirebaseManager& f, const Wait& w) {
         f.CheckNickname("Keeper", w->OnSuccess(), w->OnFailed());
       }},
      {"fun_useCoupon", FirebaseManager::kCouponWait,
       [](FirebaseManager& f, const Wait& w) {
         f.UseCoupon("SPRING", w->OnSuccess(), w->OnFailed());
       }},
      {"fun_deleteUser", 0,
       [](FirebaseManager& f, const Wait& w) { f.DeleteUser(w->OnSuccess(), w->OnFailed()); }},
  };
  return wrappers;
}

class FunctionsTest : public ServicesFixture {
 protected:
  // Slot 1 is loaded here, which is why the tests expect "server" to be 1 in calls that do not
  // name a slot.
  void SetUp() override {
    ServicesFixture::SetUp();
    uid = SignInGuest();
    LoadRecord(1);
  }
  // Works straight on the storage of the running service and with its clock, so what a test adds
  // here is what the next call finds.
  backend::Admin Admin() {
    return backend::Admin(service->storage(), [this] { return service->Now(); });
  }
  // Calls the wrapper and runs its caller's wait for `frames` frames.
  Wait Run(const Wrapper& wrapper, int frames = 3) {
    // The wait is made first because the wrapper takes its two handlers from it. The routine that
    // ends it, by an answer or by the time limit, starts only after the call. The state returned
    // is the one reached after `frames` frames and may still be Waiting.
    Wait wait = ReplyWait::Make();
    wrapper.call(*firebase, wait);
    firebase->StartRoutine(ReplyWait::Wait(wait, wrapper.wait));
    Settle(frames);
    return wait;
  }
  // Replies are lists; `at` throws on an empty one, so a missing entry fails the test.
  static nlohmann::json First(const Wait& wait) { return wait->reply().at(0); }

  std::string uid;
};

TEST_F(FunctionsTest, EveryWrapperIsAnswered) {
  for (const Wrapper& wrapper : Wrappers()) {
    SCOPED_TRACE(wrapper.function);
    Wait wait = Run(wrapper);
    EXPECT_EQ(wait->state(), State::Succeeded);
    ASSERT_EQ(transport->CallsOf(wrapper.function).size(), 1u);
    nlohmann::json sent = transport->CallsOf(wrapper.function)[0];
    EXPECT_EQ(sent["server"], 1);
    // The nickname check is left out here: its arguments are not held to a user ID.
    if (wrapper.function != std::string("fun_checkNickname")) {
      EXPECT_EQ(sent["userID"], uid);
    }
  }
}

// The back end refuses a signed-out client; the caller hears of it.
TEST_F(FunctionsTest, EveryWrapperReportsARefusal) {
  firebase->Logout();
  Settle();
  for (const Wrapper& wrapper : Wrappers()) {
    SCOPED_TRACE(wrapper.function);
    EXPECT_EQ(Run(wrapper)->state(), State::Failed);
  }
}

TEST_F(FunctionsTest, EveryWrapperReportsAFailure) {
  for (const Wrapper& wrapper : Wrappers()) {
    SCOPED_TRACE(wrapper.function);
    // No Clear is needed between the wrappers, as each rule names a different function.
    transport->FailFunction(wrapper.function, Fault::Error);
    EXPECT_EQ(Run(wrapper)->state(), State::Failed);
    EXPECT_TRUE(harness.LogContains(std::string("함수 실행 실패 :") + wrapper.function));
  }
}

// A reply without the keys its callers read is a failure of the call.
TEST_F(FunctionsTest, AMalformedReplyIsAFailureNotACrash) {
  // Each body replaces the whole reply, so the key the wrappers look for is "result" at the top
  // level.
  const std::vector<nlohmann::json> bodies = {
      {{"data", {{"result", "OK"}}}},       // no "result"
      {{"result", {{{"unexpected", 1}}}}},  // a list of the wrong entries
      {{"result", "OK"}},                   // not a list
  };
  for (const Wrapper& wrapper : Wrappers()) {
    for (const nlohmann::json& body : bodies) {
      SCOPED_TRACE(std::string(wrapper.function) + " " + body.dump());
      bool read = wrapper.function != std::string("fun_deleteUser");
      if (!read) SignInGuest();  // each deletion takes an account with it
      // The rule of the body before has no count and would still match first, so without this the
      // later bodies would never be used.
      transport->Clear();
      transport->FailFunction(wrapper.function, Fault::Malformed, body);
      State state = Run(wrapper)->state();
      // The deletion's reply is not read: any result will do.
      EXPECT_EQ(state, read || !body.contains("result") ? State::Failed : State::Succeeded);
    }
  }
}

TEST_F(FunctionsTest, NoAnswerEndsInTheCallersTimeOutWhereThereIsOne) {
  for (const Wrapper& wrapper : Wrappers()) {
    SCOPED_TRACE(wrapper.function);
    transport->Clear();
    transport->FailFunction(wrapper.function, Fault::NoAnswer);
    Wait wait = Run(wrapper, 1);
    // Callers without a limit are watched for 60 seconds instead. The two steps stand on either
    // side of the limit: for 60 they end near 59.8 and 60.2, so a limit that ends too early fails
    // the first check and one that ends too late fails the second.
    float limit = wrapper.wait > 0 ? wrapper.wait : 60;
    StepSeconds(limit - 0.2f);
    EXPECT_EQ(wait->state(), State::Waiting);
    StepSeconds(0.4f);
    EXPECT_EQ(wait->state(), wrapper.wait > 0 ? State::TimedOut : State::Waiting);
  }
}

TEST_F(FunctionsTest, AnAnswerAfterTheTimeOutIsIgnored) {
  for (const Wrapper& wrapper : Wrappers()) {
    // Without a limit there is no time-out for the answer to come after.
    if (wrapper.wait <= 0) continue;
    SCOPED_TRACE(wrapper.function);
    transport->Clear();
    transport->FailFunction(wrapper.function, Fault::Delay);
    Wait wait = Run(wrapper, 1);
    StepSeconds(wrapper.wait + 0.2f);
    EXPECT_EQ(wait->state(), State::TimedOut);
    // Shows that the service did answer and that the answer is still held. The count is 1 in each
    // round because ReleaseHeld empties the list.
    ASSERT_EQ(transport->heldCount(), 1u);
    transport->ReleaseHeld();
    Settle(2);
    EXPECT_EQ(wait->state(), State::TimedOut);
  }
}

// Replies come in on the transport's thread; the callers' handlers run on
// the main thread, at a frame, never inside the call.
TEST_F(FunctionsTest, HandlersRunOnTheMainThreadAtALaterFrame) {
  std::thread::id main = std::this_thread::get_id();
  // A default id stands for no thread, so the comparison below can only hold once the handler has
  // run.
  std::thread::id ranOn;
  std::int64_t calledAt = engine::Time::frameCount(), ranAt = -1;
  firebase->CheckUserMailBox(
      [&](const nlohmann::json&) {
        ranOn = std::this_thread::get_id();
        ranAt = engine::Time::frameCount();
      },
      nullptr);
  // The reply has arrived after this, but no frame has been stepped, so a handler that has already
  // run was called from the transport's side.
  transport->WaitIdle();
  EXPECT_EQ(ranAt, -1);
  Settle();
  EXPECT_EQ(ranOn, main);
  EXPECT_GT(ranAt, calledAt);
  // Failures too, even one found before anything is sent.
  firebase->functions.reset();
  bool failed = false;
  firebase->CheckUserMailBox(nullptr, [&] { failed = true; });
  // Checked before a frame is stepped: the failure is known at once, yet its handler still has to
  // wait for a later frame.
  EXPECT_FALSE(failed);
  Settle();
  EXPECT_TRUE(failed);
}

TEST_F(FunctionsTest, ACallBeforeTheFunctionsAreSetUpFails) {
  firebase->functions.reset();
  // This wrapper's wait has no limit, so Failed can only come from the failure handler.
  Wait wait = Run(Wrappers()[0]);
  EXPECT_EQ(wait->state(), State::Failed);
  EXPECT_TRUE(harness.LogContains("함수호출불가"));
}

TEST_F(FunctionsTest, ARequestThatNamesItsSlotKeepsIt) {
  // The loaded record is slot 1; the 2 given in the arguments must not be overwritten by it.
  firebase->SendFunction(FirebaseManager::E_Function::fun_getUserMailBox,
                         {{"userID", uid}, {"country", "en"}, {"server", 2}}, nullptr, nullptr);
  Settle(2);
  EXPECT_EQ(transport->CallsOf("fun_getUserMailBox").at(0)["server"], 2);
}

TEST_F(FunctionsTest, TheMailListSendsTheSameArgumentsAllRun) {
  Admin().SendMail(uid, 1, 101, 50, {{"en", "Welcome"}}, 30);
  // Handlers may be null. The list is then read from `mailResult`, and the arguments kept in
  // `mailParameter` must equal those of both calls.
  firebase->CheckUserMailBox(nullptr, nullptr);
  Settle(2);
  firebase->CheckUserMailBox(nullptr, nullptr);
  Settle(2);
  std::vector<nlohmann::json> calls = transport->CallsOf("fun_getUserMailBox");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], calls[1]);
  EXPECT_EQ(calls[0], firebase->mailParameter);
  ASSERT_TRUE(firebase->mailResult);
  ASSERT_EQ(firebase->mailResult->size(), 1u);
  std::optional<MailResult> mail = MailResult::FromJson(firebase->mailResult->at(0));
  ASSERT_TRUE(mail);
  // The mail was sent with item 101, which reads back as Dia.
  EXPECT_EQ(mail->item_id, E_InventoryItem::Dia);
  EXPECT_EQ(mail->count, 50);
  EXPECT_EQ(mail->message, "Welcome");
  EXPECT_GT(mail->remaining_time, 0);
}

TEST_F(FunctionsTest, AMailIsReceivedOnce) {
  // The id comes from the storage as a number, while the client names a mail by its text form.
  std::int64_t id = Admin().SendMail(uid, 1, 117, 5, {{"en", "Pearls"}}, 30);
  std::vector<std::string> results;
  for (int i = 0; i < 2; ++i) {
    firebase->ReceiveMailBox(
        std::to_string(id),
        [&](const nlohmann::json& reply) { results.push_back(reply[0]["result"]); }, nullptr);
    Settle(2);
  }
  // The second try also reaches the success handler: a mail already taken is an ordinary reply
  // with another result, not a failed call.
  EXPECT_EQ(results, (std::vector<std::string>{"OK", "ALREADY_RECEIVED"}));
}

TEST_F(FunctionsTest, TheStartCheckSendsTheSlotChosenOnTheStartUpScreen) {
  // The record of slot 1 is loaded; the player picked slot 2.
  Admin().AddNotice("", "Hello", 0, 0);
  int failed = 0;
  // The slot is passed in, since the loaded record would give 1.
  firebase->StartCheck(2, [&] { ++failed; });
  Settle(2);
  nlohmann::json sent = transport->CallsOf("fun_startCheck").at(0);
  EXPECT_EQ(sent["server"], 2);
  EXPECT_EQ(sent["os"], "aos");
  ASSERT_EQ(firebase->rrList.size(), 1u);
  // The outer index picks the reply, the inner one the entry within it.
  EXPECT_EQ(firebase->rrList[0][0]["urentNotice"], "Hello");
  EXPECT_EQ(failed, 0);
}

TEST_F(FunctionsTest, AFailedStartCheckReachesTheStartUpScene) {
  for (Fault fault : {Fault::Error, Fault::Malformed}) {
    transport->Clear();
    // Error ignores this body and sends its own with status 500. Malformed uses it: a good status
    // whose "result" is text instead of a list. Both must call the handler exactly once and add
    // nothing to `rrList`.
    transport->FailFunction("fun_startCheck", fault, {{"result", "maintenance"}});
    int failed = 0;
    firebase->StartCheck(1, [&] { ++failed; });
    Settle(2);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(firebase->rrList.empty());
  }
}

TEST_F(FunctionsTest, TheOwnStageRankArrivesInTheField) {
  records->userInfo()->user.highestStage = 12;
  firebase->GetMyStageRanking();
  Settle(3);
  EXPECT_EQ(firebase->myStageRanking, 1);
  nlohmann::json sent = transport->CallsOf("fun_getMyStageRanking").at(0);
  EXPECT_EQ(sent["stage"], 12);
  // "info" travels as text holding JSON. It is parsed as ordered_json because plain json sorts its
  // keys, which would hide the order in which they were written.
  nlohmann::ordered_json info = nlohmann::ordered_json::parse(sent["info"].get<std::string>());
  std::vector<std::string> keys;
  for (auto& [key, value] : info.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"leaderIdx", "tier", "level", "cards", "weapon", "horse"}));
}

TEST_F(FunctionsTest, ARankReplyWithoutItsRankLeavesTheRankAsItWas) {
  // Two different values, neither of them 0 or 1, so a reset, a real rank or a mix-up of the two
  // fields would show.
  firebase->myStageRanking = 4;
  firebase->myWorldRanking = 6;
  const std::vector<nlohmann::json> bodies = {
      {{"result", nlohmann::json::array()}},     // nobody ranked: unchanged
      {{"result", {{{"myScore", "5"}}}}},        // no "myRanking"
      {{"result", {{{"myRanking", "first"}}}}},  // not a number
  };
  for (const nlohmann::json& body : bodies) {
    SCOPED_TRACE(body.dump());
    transport->Clear();
    transport->FailFunction("fun_getMyStageRanking", Fault::Malformed, body);
    transport->FailFunction("fun_getMyWorldRanking", Fault::Malformed, body);
    firebase->GetMyStageRanking();
    firebase->SendMyWorldRanking(BigInteger(100));
    Settle(3);
    EXPECT_EQ(firebase->myStageRanking, 4);
    EXPECT_EQ(firebase->myWorldRanking, 6);
  }
}

TEST_F(FunctionsTest, AWorldRankLeavesTheStageRankAlone) {
  firebase->myStageRanking = 9;
  // Thirty digits, far more than a 64-bit integer holds (19 at most). The score must therefore
  // travel as text and come back digit for digit.
  firebase->SendMyWorldRanking(BigInteger::Parse("123456789012345678901234567890"));
  Settle(2);
  EXPECT_EQ(firebase->myWorldRanking, 1);
  EXPECT_EQ(firebase->myStageRanking, 9);
  EXPECT_EQ(transport->CallsOf("fun_getMyWorldRanking").at(0)["score"],
            "123456789012345678901234567890");
  Wait wait = Run(Wrappers()[4]);
  ASSERT_EQ(wait->state(), State::Succeeded);
  EXPECT_EQ(First(wait)["myScore"], "123456789012345678901234567890");
}

// The score-0 form asks for the rank without lowering the kept score.
TEST_F(FunctionsTest, TheScoreZeroWorldRankAsksWithoutLoweringTheScore) {
  firebase->SendMyWorldRanking(BigInteger(500));
  Settle(2);
  // The first call has already set the rank to 1. Putting it back to 0 proves that the second
  // reply sets it again.
  firebase->myWorldRanking = 0;
  firebase->GetMyWorldRanking();
  Settle(2);
  std::vector<nlohmann::json> calls = transport->CallsOf("fun_getMyWorldRanking");
  ASSERT_EQ(calls.size(), 2u);
  const nlohmann::json& sent = calls[1];
  // This form sends the number 0, whereas SendMyWorldRanking sends its score as text. The ranking
  // read afterwards must still show 500.
  EXPECT_TRUE(sent["score"].is_number_integer());
  EXPECT_EQ(sent["score"], 0);
  EXPECT_EQ(sent["userID"], firebase->GetUserId());
  EXPECT_EQ(firebase->myWorldRanking, 1);
  Wait wait = Run(Wrappers()[4]);
  ASSERT_EQ(wait->state(), State::Succeeded);
  EXPECT_EQ(First(wait)["myScore"], "500");
}

TEST_F(FunctionsTest, TheStartCheckListAndTheMailHandlersOfTheClient) {
  firebase->rrList.clear();
  // The entry added by hand comes first and the reply of the start check is appended behind it,
  // which makes two: StartCheck does not empty the list.
  firebase->AddStartCheckList(nlohmann::json::array({{{"type", 3}}}));
  firebase->StartCheck(1, nullptr);
  Settle(2);
  ASSERT_EQ(firebase->rrList.size(), 2u);
  EXPECT_EQ(firebase->rrList[0][0]["type"], 3);
  EXPECT_TRUE(firebase->rrList[1].is_array());

  // The number in the log is the length of the list, here 2.
  firebase->OnSuccessGetUserMailBox(nlohmann::json::array({{{"idx", "1"}}, {{"idx", "2"}}}));
  EXPECT_TRUE(harness.LogContains("메일성공 2"));
  firebase->OnFailGetUserMailBox();
  EXPECT_TRUE(harness.LogContains("메일실패"));
}

TEST_F(FunctionsTest, StageRankingEntriesReadAsRankingInfo) {
  records->userInfo()->user.highestStage = 30;
  records->userInfo()->user.displayName = "Keeper";
  // The ranking read below needs this call first, because it is what sends stage 30 to the
  // service.
  firebase->GetMyStageRanking();  // sends the troop summary too
  Settle(3);
  Wait wait = Run(Wrappers()[3]);
  ASSERT_EQ(wait->state(), State::Succeeded);
  std::optional<RankingInfo> entry = RankingInfo::FromStageEntry(First(wait)["topRanklist"][0]);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->rank, 1);
  EXPECT_EQ(entry->score, 30);
  EXPECT_EQ(entry->displayName, "Keeper");
  EXPECT_TRUE(entry->data);
  // An entry with only a user and a stage gives no RankingInfo at all, rather than one with blank
  // fields.
  EXPECT_FALSE(RankingInfo::FromStageEntry({{"userID", uid}, {"stage", 3}}));
}

TEST_F(FunctionsTest, NicknameAndCouponRepliesCarryTheirResult) {
  std::string other;
  std::string otherToken = TokenOfGuest(&other);
  // Another guest takes "Keeper" in slot 1 directly. It has to be the name and slot that wrapper 5
  // asks for, or the reply would not be "taken".
  BackendRequest take;
  take.op = BackendRequest::Op::CallFunction;
  take.target = "fun_checkNickname";
  take.body = {{"data", {{"displayName", "Keeper"}, {"server", 1}}}};
  CallAs(otherToken, take);
  Wait nickname = Run(Wrappers()[5]);
  EXPECT_EQ(First(nickname)["result"], 1);  // taken

  backend::Coupons::Definition coupon;
  // The code must be the one wrapper 6 sends.
  coupon.code = "SPRING";
  coupon.rewards = {{{"item_id", 101}, {"count", 300}}};
  Admin().CreateCoupon(coupon);
  // The same coupon twice: the first use and the repeat get different results, both as successful
  // replies. The single mail counted below shows that only one of the two uses gave the reward.
  EXPECT_EQ(First(Run(Wrappers()[6]))["result"], 99055);
  EXPECT_EQ(First(Run(Wrappers()[6]))["result"], 99093);
  firebase->CheckUserMailBox(nullptr, nullptr);
  Settle(2);
  EXPECT_EQ(firebase->mailResult->size(), 1u);
}

}  // namespace
}  // namespace test
