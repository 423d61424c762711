// The back end over HTTP on loopback, as two game clients would use it.

#include <chrono>
#include <memory>
#include <sstream>

#include "BackendFixture.h"
#include "EventStream.h"
#include "HttpClient.h"

#include "backend/AdminCommand.h"
#include "backend/Coupons.h"
#include "backend/HttpServer.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Every test starts with a running server on a port of its own and talks to it only as clients do,
// apart from Admin() and a few looks at the database.
class HttpTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    StartServer();
  }
  void TearDown() override {
    // The server uses *service_, so it has to go before the base fixture tears down.
    server_.reset();
    BackendFixture::TearDown();
  }
  void StartServer() {
    backend::HttpServer::Options options;
    options.threads = 16;
    options.heartbeat = 100ms;
    server_ = std::make_unique<backend::HttpServer>(*service_, options);
    port_ = server_->Bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    server_->Start();
  }
  // A client signed in as a new guest.
  std::unique_ptr<HttpClient> Guest(std::string* uid = nullptr) {
    auto client = std::make_unique<HttpClient>(port_);
    backend::Reply reply = client->Post("/v1/auth/anonymous", nlohmann::json::object());
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    client->SetToken(reply.body.value("token", ""));
    // A reply without a token or uid gives empty strings here, so later requests fail on their
    // status.
    if (uid) *uid = reply.body.value("uid", "");
    return client;
  }
  std::unique_ptr<HttpClient> WithToken(const std::string& token) {
    auto client = std::make_unique<HttpClient>(port_);
    client->SetToken(token);
    return client;
  }
  // Functions and the config wrap their answer in a "result" member; a reply object without one
  // gives null.
  static nlohmann::json Result(const backend::Reply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    return reply.body.value("result", nlohmann::json());
  }
  // Waits up to 3 s for the next event. The text "no event" stands for none, because null is a
  // real value: it is what a watch sends for a deleted or missing record.
  static nlohmann::json Data(EventStream& stream) {
    std::optional<backend::StreamEvent> event = stream.Next(3s);
    return event ? nlohmann::json::parse(event->data) : nlohmann::json("no event");
  }
  // Runs the operator's command in this process, on the database file the live server is using and
  // with the fixture's clock. What it changes must therefore be seen by the server without a
  // restart.
  int Admin(std::vector<std::string> words) {
    words.insert(words.begin(), {"--db", DatabaseFile()});
    std::ostringstream out, err;
    int status = backend::AdminCommand::Run(words, out, err, [this] { return now_; });
    EXPECT_EQ(status, 0) << err.str();
    return status;
  }

  std::unique_ptr<backend::HttpServer> server_;
  int port_ = 0;
};

TEST_F(HttpTest, ASecondDevicesClaimIsSeenByTheFirst) {
  HttpClient provider(port_);
  nlohmann::json account = provider.Post("/v1/provider/accounts", nlohmann::json::object()).body;
  HttpClient first(port_), second(port_);
  backend::Reply a = first.Post("/v1/auth/provider", account);
  backend::Reply b = second.Post("/v1/auth/provider", account);
  ASSERT_EQ(a.status, 200);
  // The same account signed in on two devices is one user, which is why both tokens may write the
  // path below.
  ASSERT_EQ(a.body["uid"], b.body["uid"]);
  first.SetToken(a.body["token"]);
  second.SetToken(b.body["token"]);
  std::string path = "/v1/db/2/device_id/" + a.body["uid"].get<std::string>();

  ASSERT_EQ(first.Put(path, "device-A").status, 200);
  // Opened after the first claim, so its first event is the value as it stands, device-A; later
  // changes follow it.
  EventStream watch(port_, path + "?watch=1", a.body["token"]);
  EXPECT_EQ(watch.Status(), 200);
  EXPECT_EQ(Data(watch), "device-A");
  ASSERT_EQ(second.Put(path, "device-B").status, 200);
  EXPECT_EQ(Data(watch), "device-B");
  ASSERT_EQ(second.Delete(path).status, 200);
  // Deleting is a change as well and arrives as an event whose data is null.
  EXPECT_TRUE(Data(watch).is_null());
}

TEST_F(HttpTest, ChatFansOutInOrderWithTheProvenSenderAndKeepsTheLast48) {
  std::string uidA, uidB;
  auto a = Guest(&uidA);
  auto b = Guest(&uidB);
  EventStream refused(port_, "/v1/chat/orvendel1", "");
  EXPECT_EQ(refused.Status(), 401);

  EventStream first(port_, "/v1/chat/orvendel1", a->token());
  EventStream second(port_, "/v1/chat/orvendel1", b->token());
  ASSERT_EQ(first.Status(), 200);
  ASSERT_EQ(second.Status(), 200);
  for (int i = 0; i < 60; ++i) {
    // Odd lines come from a and even ones from b, so the number alone tells which uid to expect
    // below.
    HttpClient& sender = i % 2 ? *a : *b;
    nlohmann::json message = {{"uid", "forged"},
                              {"name", "n"},
                              {"rank", 0},
                              {"face_path", "f"},
                              {"msg", std::to_string(i)}};
    ASSERT_EQ(sender.Post("/v1/chat/orvendel1", message).status, 200);
  }
  for (int i = 0; i < 60; ++i) {
    nlohmann::json one = Data(first), two = Data(second);
    EXPECT_EQ(one["msg"], std::to_string(i));
    EXPECT_EQ(one, two);
    // Each message was sent with the uid "forged"; what listeners get must be the uid of the
    // token's user.
    EXPECT_EQ(one["uid"], i % 2 ? uidA : uidB);
  }
  EventStream late(port_, "/v1/chat/orvendel1", a->token());
  // Of 60 lines the last 48 are kept, so 60 - 48 = 12 are dropped and the history runs from "12"
  // to "59".
  for (int i = 12; i < 60; ++i) EXPECT_EQ(Data(late)["msg"], std::to_string(i));
  // 300 ms spans several 100 ms heartbeats, so this also shows that a keep-alive line is not taken
  // for an event.
  EXPECT_FALSE(late.Next(300ms));
}

TEST_F(HttpTest, ATokenUsedForAnotherUsersDataIsRefused) {
  std::string owner, intruder;
  auto a = Guest(&owner);
  auto b = Guest(&intruder);
  ASSERT_EQ(a->Put("/v1/db/1/user_data/" + owner, {{"gold", "100"}}).status, 200);

  EXPECT_EQ(b->Get("/v1/db/1/user_data/" + owner).status, 403);
  EXPECT_EQ(b->Put("/v1/db/1/user_data/" + owner, {{"gold", "0"}}).status, 403);
  EXPECT_EQ(b->Delete("/v1/db/1/user_data/" + owner).status, 403);
  // Sent without a token, so the answer is 401 for not signed in, where the intruder's valid token
  // above got 403.
  EventStream watch(port_, "/v1/db/1/device_id/" + owner + "?watch=1", "");
  EXPECT_EQ(watch.Status(), 401);
  // From here the owner's uid is in the body and not in the path: as userID in the function's data
  // and as user_id in the log entry. Both must be checked against the token.
  backend::Reply call = b->Post("/v1/functions/fun_getUserMailBox",
                                {{"data", {{"userID", owner}, {"country", "en"}, {"server", 1}}}});
  EXPECT_EQ(call.status, 403);
  EXPECT_EQ(call.body["error"]["status"], "PERMISSION_DENIED");
  EXPECT_EQ(
      b->Post("/v1/logs/dia", {{"type", 1}, {"type_id", 1}, {"count", "1"}, {"user_id", owner}})
          .status,
      403);
  // The intruder's write of "0" and the deletion must have left the owner's value alone.
  EXPECT_EQ(a->Get("/v1/db/1/user_data/" + owner).body["value"]["gold"], "100");

  HttpClient anonymous(port_);
  EXPECT_EQ(anonymous.Get("/v1/db/1/user_data/" + owner).status, 401);
  anonymous.SetToken(std::string(64, '0'));
  backend::Reply bad = anonymous.Get("/v1/db/1/user_data/" + owner);
  EXPECT_EQ(bad.status, 401);
  EXPECT_EQ(bad.body["error"]["status"], "UNAUTHENTICATED");
}

TEST_F(HttpTest, SqlMetacharactersInANicknameAndACouponAreData) {
  std::string uid;
  auto a = Guest(&uid);
  const std::string evilName = "Robert'); DROP TABLE nicknames;--";
  backend::Reply refused = a->Post("/v1/functions/fun_checkNickname",
                                   {{"data", {{"displayName", evilName}, {"server", 1}}}});
  // The name with the quote is turned down with 2 and plain Robert is accepted with 0. That second
  // answer also shows that the nicknames still work after the text that would drop their table.
  EXPECT_EQ(Result(refused)[0]["result"], 2);
  EXPECT_EQ(Result(a->Post("/v1/functions/fun_checkNickname",
                           {{"data", {{"displayName", "Robert"}, {"server", 1}}}}))[0]["result"],
            0);

  // Pasted into a query unescaped, the quote would end the string, and the OR would make the
  // condition true for any coupon.
  const std::string evilCode = "1' OR '1'='1'; DELETE FROM coupons; --";
  Admin({"make-coupon", "--code", evilCode, "--item", "101", "--count", "500"});
  auto use = [&](const std::string& code) {
    return Result(a->Post(
        "/v1/functions/fun_useCoupon",
        {{"data",
          {{"userID", uid}, {"coupon_id", code}, {"country", "en"}, {"server", 1}}}}))[0]["result"];
  };
  // The code "1" must be unknown, as only the whole text is a coupon. Delivered once and then
  // already used shows that the coupon matched as plain data and that its row was not deleted.
  EXPECT_EQ(use("1"), backend::Coupons::kUnknown);
  EXPECT_EQ(use(evilCode), backend::Coupons::kDelivered);
  EXPECT_EQ(use(evilCode), backend::Coupons::kAlreadyUsed);
  nlohmann::json mail =
      Result(a->Post("/v1/functions/fun_getUserMailBox",
                     {{"data", {{"userID", uid}, {"country", "en"}, {"server", 1}}}}));
  // One mail only: the second use of the coupon must not deliver again.
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(mail[0]["count"], 500);
}

TEST_F(HttpTest, MalformedRequestsGetAClearErrorAndChangeNothing) {
  std::string uid;
  auto a = Guest(&uid);
  // A known value to compare with at the end, since several of the bad requests below aim at this
  // record.
  ASSERT_EQ(a->Put("/v1/db/1/device_id/" + uid, "phone").status, 200);
  struct Case {
    const char* method;
    std::string path;
    std::string body;
    int status;
  };
  // Some bodies are valid JSON and still wrong: 12 is a number where a device id is text, and
  // {"userID":1} lacks the "data" member around the arguments. The large record holds 3 << 20 =
  // 3,145,728 bytes of padding and is refused for its size with 413.
  const Case cases[] = {
      {"PUT", "/v1/db/1/device_id/" + uid, "{not json", 400},
      {"PUT", "/v1/db/1/device_id/" + uid, "", 400},
      {"PUT", "/v1/db/1/device_id/" + uid, "12", 400},
      {"PUT", "/v1/db/7/device_id/" + uid, "\"x\"", 404},
      {"PUT", "/v1/db/1/user_data/" + uid, "{\"big\":\"" + std::string(3 << 20, 'x') + "\"}", 413},
      {"POST", "/v1/functions/fun_getUserMailBox", "{\"userID\":1}", 400},
      {"POST", "/v1/functions/fun_getUserMailBox", "[", 400},
      {"POST", "/v1/chat/orvendel1", "{\"msg\":", 400},
      {"POST", "/v1/logs/dia", "{}", 400},
      {"POST", "/v1/nowhere", "{}", 404},
  };
  for (const Case& c : cases) {
    backend::Reply reply = a->Send(c.method, c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path;
    ASSERT_TRUE(reply.body.is_object()) << c.path;
    // Whatever the reason for the refusal, the error has one shape, so a client can read message
    // and status the same way each time.
    EXPECT_TRUE(reply.body["error"]["message"].is_string()) << reply.body.dump();
    EXPECT_TRUE(reply.body["error"]["status"].is_string()) << reply.body.dump();
  }
  EXPECT_EQ(a->Get("/v1/db/1/device_id/" + uid).body["value"], "phone");
  // Nothing of the oversized record may have been stored, not even a part.
  EXPECT_TRUE(a->Get("/v1/db/1/user_data/" + uid).body["value"].is_null());
  EXPECT_EQ(RowsOf("log_records", uid), 0);
}

TEST_F(HttpTest, ARestartKeepsEveryRecord) {
  std::string uid, rival;
  auto a = Guest(&uid);
  auto b = Guest(&rival);
  nlohmann::json account =
      HttpClient(port_).Post("/v1/provider/accounts", nlohmann::json::object()).body;
  // Linking keeps the guest's uid and ends its being anonymous. Both are checked after the
  // restart, the uid by signing in with this account.
  ASSERT_EQ(a->Post("/v1/auth/link", account).status, 200);
  nlohmann::json record = {{"totalExp", 1234}, {"displayName", "Keeper"}};
  ASSERT_EQ(a->Put("/v1/db/2/user_data/" + uid, record).status, 200);
  ASSERT_EQ(a->Put("/v1/db/2/device_id/" + uid, "phone").status, 200);
  auto call = [](HttpClient& client, const std::string& name, nlohmann::json data) {
    return Result(client.Post("/v1/functions/" + name, {{"data", std::move(data)}}));
  };
  EXPECT_EQ(call(*a, "fun_checkNickname", {{"displayName", "Keeper"}, {"server", 2}})[0]["result"],
            0);
  Admin({"send-mail", "--user", uid, "--server", "2", "--item", "101", "--count", "7", "--message",
         "kept"});
  // This second mail is the one collected as idx "2" below, so after the restart the first mail
  // and the coupon's are left.
  Admin({"send-mail", "--user", uid, "--server", "2", "--item", "117", "--count", "3", "--message",
         "taken"});
  Admin({"make-coupon", "--code", "ONCE", "--item", "121", "--count", "1"});
  Admin({"set-config", "--key", "ios_cheat_ver", "--value", "2.0.0"});
  EXPECT_EQ(
      call(*a, "fun_useCoupon",
           {{"userID", uid}, {"coupon_id", "ONCE"}, {"country", "en"}, {"server", 2}})[0]["result"],
      backend::Coupons::kDelivered);
  EXPECT_EQ(
      call(*a, "fun_receiveMailBox", {{"userID", uid}, {"idx", "2"}, {"server", 2}})[0]["result"],
      "OK");
  nlohmann::json ranking = {{"userID", uid},           {"stage", 40}, {"displayName", "Keeper"},
                            {"profileImagePath", "f"}, {"info", ""},  {"server", 2}};
  call(*a, "fun_getMyStageRanking", ranking);
  call(*b, "fun_getMyStageRanking",
       {{"userID", rival},
        {"stage", 20},
        {"displayName", "R"},
        {"profileImagePath", "f"},
        {"info", ""},
        {"server", 2}});
  // The score is sent as text because 30 digits fit no 64-bit integer, and a double would round
  // them.
  call(*a, "fun_getMyWorldRanking",
       {{"userID", uid},
        {"score", "123456789012345678901234567890"},
        {"displayName", "Keeper"},
        {"profileImagePath", "f"},
        {"server", 2}});
  ASSERT_EQ(a->Post("/v1/logs/play", {{"battle_type", 1}, {"is_win", 1}, {"server", 2}}).status,
            200);
  ASSERT_EQ(a->Post("/v1/chat/orvendel2", {{"msg", "still here"}}).status, 200);
  std::string token = a->token();

  // The order matters: the clients let go of their connections, then the server stops, and only
  // then is the database reopened, so no request is using the service at that moment.
  a.reset();
  b.reset();
  server_.reset();
  Reopen();
  StartServer();

  // The token from before the restart is used again without signing in, so the session itself must
  // have been stored.
  auto again = WithToken(token);
  auto rivalClient = Guest();
  EXPECT_EQ(again->Get("/v1/auth/user").body["isAnonymous"], false);
  EXPECT_EQ(again->Get("/v1/db/2/user_data/" + uid).body["value"], record);
  EXPECT_EQ(again->Get("/v1/db/2/device_id/" + uid).body["value"], "phone");
  EXPECT_EQ(again->Get("/v1/db/2/nickname/" + uid + "/displayName").body["value"], "Keeper");
  // Asked by another user and in lower case, the name is still taken: 1 here, where the first
  // check of "Keeper" gave 0.
  EXPECT_EQ(call(*rivalClient, "fun_checkNickname",
                 {{"displayName", "keeper"}, {"server", 2}})[0]["result"],
            1);
  nlohmann::json mail =
      call(*again, "fun_getUserMailBox", {{"userID", uid}, {"country", "en"}, {"server", 2}});
  ASSERT_EQ(mail.size(), 2u);  // the untouched mail and the coupon's
  EXPECT_EQ(mail[0]["message"], "kept");
  EXPECT_EQ(mail[1]["item_id"], 121);
  EXPECT_EQ(
      call(*again, "fun_useCoupon",
           {{"userID", uid}, {"coupon_id", "ONCE"}, {"country", "en"}, {"server", 2}})[0]["result"],
      backend::Coupons::kAlreadyUsed);
  // The collected mail is no longer listed, yet collecting it again must be recognised and not pay
  // out twice.
  EXPECT_EQ(call(*again, "fun_receiveMailBox",
                 {{"userID", uid}, {"idx", "2"}, {"server", 2}})[0]["result"],
            "ALREADY_RECEIVED");
  nlohmann::json stage = call(*again, "fun_getStageRanking", ranking)[0];
  // Stage 40 ranks ahead of the rival's 20, so a is first of the two stored entries.
  EXPECT_EQ(stage["myRanking"], 1);
  EXPECT_EQ(stage["topRanklist"].size(), 2u);
  // The request itself carries score 0, so the long number can only come from what was stored, and
  // it must match digit for digit.
  EXPECT_EQ(call(*again, "fun_getWorldRanking",
                 {{"userID", uid},
                  {"score", 0},
                  {"displayName", "Keeper"},
                  {"profileImagePath", "f"},
                  {"server", 2}})[0]["myScore"],
            "123456789012345678901234567890");
  EXPECT_EQ(RowsOf("log_records", uid), 1);
  EXPECT_EQ(Result(again->Get("/v1/config"))["ios_cheat_ver"], "2.0.0");
  // A new stream first gets the room's history, so the line sent before the restart arrives
  // without anyone posting again.
  EventStream history(port_, "/v1/chat/orvendel2", token);
  EXPECT_EQ(Data(history)["msg"], "still here");
  nlohmann::json signIn = HttpClient(port_).Post("/v1/auth/provider", account).body;
  EXPECT_EQ(signIn["uid"], uid);
}

TEST_F(HttpTest, TheProfileRouteSetsTheNameOfTheTokensUserOnly) {
  std::string uid;
  std::unique_ptr<HttpClient> a = Guest(&uid);
  // The body names no user: the token alone decides whose name is set, and the uid in the reply
  // confirms it.
  backend::Reply set = a->Post("/v1/auth/profile", {{"displayName", "Ann Lee"}});
  ASSERT_EQ(set.status, 200) << set.body.dump();
  EXPECT_EQ(set.body["uid"], uid);
  EXPECT_EQ(a->Get("/v1/auth/user").body["displayName"], "Ann Lee");
  // A line break is not allowed in a name and gets 400. The next request has no token, so there is
  // no user whose name could be set, and it gets 401.
  EXPECT_EQ(a->Post("/v1/auth/profile", {{"displayName", "Ann\nLee"}}).status, 400);
  EXPECT_EQ(HttpClient(port_).Post("/v1/auth/profile", {{"displayName", "Eve"}}).status, 401);
  // Neither refused request may have changed the name.
  EXPECT_EQ(a->Get("/v1/auth/user").body["displayName"], "Ann Lee");
}

}  // namespace
}  // namespace test
