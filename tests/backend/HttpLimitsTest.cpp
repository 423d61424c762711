// The back end over HTTP under load and hostile input: thousands of open
// streams, the operator's limits, bodies and headers no game would send.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BackendFixture.h"
#include "EventStream.h"
#include "HttpClient.h"
#include "RawSocket.h"
#include "StreamCrowd.h"

#include "backend/HttpServer.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Waits up to 10 s for the condition.
bool Eventually(const std::function<bool()>& condition) {
  // The steady clock keeps the 10 s right even if the system time is changed meanwhile.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(5ms);
  }
  // One last look, for a condition that came true during the final sleep.
  return condition();
}

// Arrays one inside the other: Nested(3) is [[[]]]. The tests put it in a member of an object,
// which makes the whole body one level deeper.
std::string Nested(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

class HttpLimitsTest : public BackendFixture {
 protected:
  void TearDown() override {
    // The server works on *service_, so it must be gone before the base fixture's own teardown
    // begins.
    server_.reset();
    BackendFixture::TearDown();
  }
  void StartServer(backend::HttpServer::Options options = {}) {
    server_ = std::make_unique<backend::HttpServer>(*service_, options);
    // Port 0 lets the system pick a free port, so test runs side by side do not clash. Clients
    // must use the number Bind() returned.
    port_ = server_->Bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    server_->Start();
  }
  // A request as raw bytes; the whole response.
  std::string Raw(const std::string& request) {
    // The requests from Put() and Get() below ask for Connection: close, so the end of the
    // connection marks the end of the response.
    RawSocket socket(port_);
    EXPECT_TRUE(socket.Send(request));
    return socket.ReadAll(3s);
  }
  // Built by hand because the headers themselves are under test: an empty token or content type
  // leaves its header out altogether instead of sending it empty.
  static std::string Put(const std::string& path, const std::string& token,
                         const std::string& body, const std::string& contentType) {
    std::string request = "PUT " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
    if (!token.empty()) request += "Authorization: Bearer " + token + "\r\n";
    if (!contentType.empty()) request += "Content-Type: " + contentType + "\r\n";
    return request + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  // Takes the whole Authorization value with its scheme, where Put() adds Bearer itself, so a test
  // can send another scheme, a double space or a NUL byte.
  static std::string Get(const std::string& path, const std::string& authorization) {
    std::string request = "GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
    if (!authorization.empty()) request += "Authorization: " + authorization + "\r\n";
    return request + "\r\n";
  }

  std::unique_ptr<backend::HttpServer> server_;
  int port_ = 0;
};

TEST_F(HttpLimitsTest, ANestedBodyIsRefusedAndTheServerGoesOn) {
  StartServer();
  Player p = SignIn();
  HttpClient client(port_);
  client.SetToken(p.token);
  // The request that once overflowed the server's stack, at every route
  // that stores what it is given.
  std::string hostile = "{\"a\":" + Nested(50000) + "}";
  // The hostile body is 5 + 100,000 + 1 = 100,006 bytes, so it must be refused for its depth with
  // 400 and not for its size with 413.
  const std::string targets[] = {"/v1/db/1/user_data/" + p.uid, "/v1/logs/play",
                                 "/v1/analytics", "/v1/functions/fun_getUserMailBox"};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    // Of these routes only the record is written with PUT; the others take POST.
    backend::Reply reply = client.Send(target.find("/db/") != std::string::npos ? "PUT" : "POST",
                                       target, hostile);
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.body["error"]["message"], "the body is nested deeper than 64 levels");
  }
  // As deep as any real record may be, it is stored and read back.
  std::string deepest = "{\"a\":" + Nested(63) + "}";
  // The object and the 63 arrays in it make exactly 64 levels, the most that the message above
  // allows.
  ASSERT_EQ(client.Send("PUT", targets[0], deepest).status, 200);
  EXPECT_EQ(client.Get(targets[0]).body["value"], nlohmann::json::parse(deepest));
  // The log and analytics routes were sent the hostile body too; refusing it must leave no row
  // behind.
  EXPECT_EQ(RowsOf("log_records", p.uid), 0);
  EXPECT_EQ(RowsOf("analytics_events", p.uid), 0);
}

TEST_F(HttpLimitsTest, BodiesAreJsonWhateverTheirContentTypeUpToTheLimit) {
  backend::HttpServer::Options options;
  // 64 * 1024 is the 65536 that the error message below must name. The 16 KiB record stays under
  // it and the 70 KiB one goes over.
  options.maxBodyBytes = 64 * 1024;
  StartServer(options);
  Player p = SignIn();
  std::string path = "/v1/db/1/user_data/" + p.uid;
  // 16 KiB: over the size at which form bodies used to be refused.
  std::string record = "{\"pad\":\"" + std::string(16 * 1024, 'x') + "\"}";
  // The last, empty type is the case without a Content-Type header, since Put() then leaves it
  // out.
  for (const std::string& type : {std::string("application/json"),
                                  std::string("application/x-www-form-urlencoded"),
                                  std::string("text/plain"), std::string()}) {
    SCOPED_TRACE(type);
    std::string response = Raw(Put(path, p.token, record, type));
    EXPECT_EQ(StatusOf(response), 200) << BodyOf(response);
    std::string tooLarge = "{\"pad\":\"" + std::string(70 * 1024, 'x') + "\"}";
    response = Raw(Put(path, p.token, tooLarge, type));
    EXPECT_EQ(StatusOf(response), 413);
    nlohmann::json body = nlohmann::json::parse(BodyOf(response), nullptr, false);
    EXPECT_EQ(body["error"]["status"], "PAYLOAD_TOO_LARGE");
    EXPECT_EQ(body["error"]["message"], "the request body is larger than 65536 bytes");
  }
  // A client that waits to be told it may send its body is told.
  RawSocket waiting(port_);
  std::string head = "PUT " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" +
                     "Authorization: Bearer " + p.token + "\r\nExpect: 100-continue\r\n" +
                     "Content-Length: " + std::to_string(record.size()) + "\r\n\r\n";
  ASSERT_TRUE(waiting.Send(head));
  // Only the head has been sent so far, so this interim answer has to come before any byte of the
  // body. rfind() from position 0 can match only at the very start, which makes it a test for a
  // prefix.
  EXPECT_EQ(waiting.ReadFor(1s).rfind("HTTP/1.1 100 Continue", 0), 0u);
  ASSERT_TRUE(waiting.Send(record));
  EXPECT_EQ(StatusOf(waiting.ReadAll(3s)), 200);
}

TEST_F(HttpLimitsTest, OnlyTheTokenItselfIsTheToken) {
  StartServer();
  Player p = SignIn();
  // Nothing is stored here, but reading one's own empty record still answers 200, so the status
  // depends on the header alone.
  std::string path = "/v1/db/1/user_data/" + p.uid;
  struct Case {
    std::string authorization;
    int status;
  };
  // Status 0 marks the case where either 400 or 401 will do. std::string(1, '\0') puts a real NUL
  // into the header, where a plain literal would end; a comparison that stopped at the NUL would
  // take the value for the token itself.
  const Case cases[] = {
      {"Bearer " + p.token, 200},
      {"bearer " + p.token, 200},  // the scheme has no case
      {"Bearer " + p.token + std::string(1, '\0') + "junk", 0},
      {"Bearer " + p.token + "junk", 401},
      {"Bearer  " + p.token, 401},
      {"Basic " + p.token, 401},
      {p.token, 401},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.authorization);
    int status = StatusOf(Raw(Get(path, c.authorization)));
    if (c.status == 0) {
      // Refused one way or the other, never taken as the token.
      EXPECT_TRUE(status == 400 || status == 401) << status;
    } else {
      EXPECT_EQ(status, c.status);
    }
  }
}

TEST_F(HttpLimitsTest, InputThatIsNotUtf8ComesBackInAWritableError) {
  StartServer();
  Player p = SignIn();
  HttpClient client(port_);
  client.SetToken(p.token);
  struct Case {
    const char* method;
    std::string path;
    int status;
    bool repeated;  // the message names the path
  };
  // The bytes FF, FE and a lone 80 cannot stand in UTF-8, and C3 28 starts a two-byte character
  // whose second byte is wrong. Percent-encoding keeps the request line plain ASCII. The third
  // path leads to a real route but to a record that is not this player's, hence 403 and a message
  // without the path.
  const Case cases[] = {
      {"GET", "/v1/db/1/%FF", 404, true},
      {"GET", "/v1/db/%FF/user_data/" + p.uid, 404, true},
      {"GET", "/v1/db/1/user_data/%C3%28", 403, false},
      {"POST", "/v1/functions/fun_%FE", 404, true},
      {"POST", "/v1/nowhere/%80", 404, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    backend::Reply reply = std::string(c.method) == "GET" ? client.Get(c.path)
                                                          : client.Send(c.method, c.path, "{}");
    EXPECT_EQ(reply.status, c.status);
    // An answer that was not JSON would be no object; stopping here keeps the lines below from
    // indexing it.
    ASSERT_TRUE(reply.body.is_object());
    std::string message = reply.body["error"]["message"];
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. It must stand in each
    // message that repeats the path, because nlohmann::json by default throws when it writes a
    // string that is not UTF-8.
    EXPECT_EQ(message.find("\xEF\xBF\xBD") != std::string::npos, c.repeated) << message;
  }
  // Here the bad byte is raw inside the body, which is then not valid JSON. The good value sent
  // next shows that the route and the connection still work.
  backend::Reply text = client.Send("PUT", "/v1/db/1/device_id/" + p.uid, "\"\xFF\"");
  EXPECT_EQ(text.status, 400);
  EXPECT_EQ(client.Put("/v1/db/1/device_id/" + p.uid, "phone").status, 200);
}

TEST_F(HttpLimitsTest, TwoThousandStreamsWhilePlainRequestsKeepAnswering) {
  constexpr std::size_t kUsers = 500;  // two chat streams and two watches each
  // Client and server share this process, so each stream takes a descriptor at both ends: 2,000
  // streams need 4,000, and the rest is room for the plain clients and the database.
  if (StreamCrowd::RaiseFileLimit(5000) < 5000) {
    GTEST_SKIP() << "the hard open-file limit is below the 5,000 this test needs";
  }
  backend::HttpServer::Options options;
  options.heartbeat = 60s;  // only real events are counted
  StartServer(options);
  std::vector<Player> players;
  StreamCrowd crowd(port_, 2);
  for (std::size_t i = 0; i < kUsers; ++i) {
    players.push_back(SignIn());
    const Player& p = players.back();
    for (int twice = 0; twice < 2; ++twice) {
      crowd.Add("/v1/chat/orvendel1", p.token);
      crowd.Add("/v1/db/1/device_id/" + p.uid + "?watch=1", p.token);
    }
  }
  // 4 * 500 = 2,000 streams, counted first by the crowd and then by the server; the two must
  // agree.
  ASSERT_EQ(crowd.Open(), 4 * kUsers);
  EXPECT_EQ(server_->openStreams(), 4 * kUsers);
  // Each watch has its first value (null); the chat has no history yet.
  EXPECT_TRUE(Eventually([&] { return crowd.Reached(1) == 2 * kUsers; }));

  // Plain reads and writes of several players all answer.
  for (int i = 0; i < 30; ++i) {
    const Player& p = players[i];
    HttpClient client(port_);
    client.SetToken(p.token);
    std::string record = "/v1/db/1/user_data/" + p.uid;
    // The value differs for each player, so an answer that reached the wrong client would show in
    // the read that follows.
    ASSERT_EQ(client.Put(record, {{"totalExp", i}}).status, 200);
    ASSERT_EQ(client.Get(record).body["value"]["totalExp"], i);
    ASSERT_EQ(client.Get("/v1/config").status, 200);
  }
  // One chat line reaches every chat stream; one claim reaches its two watches.
  HttpClient sender(port_);
  sender.SetToken(players[0].token);
  ASSERT_EQ(sender.Post("/v1/chat/orvendel1", {{"msg", "to all"}}).status, 200);
  // The 1,000 watches were counted with their first value; the chat line now gives the 1,000 chat
  // streams theirs, which makes 2,000.
  EXPECT_TRUE(Eventually([&] { return crowd.Reached(1) == 4 * kUsers; }));
  ASSERT_EQ(sender.Put("/v1/db/1/device_id/" + players[0].uid, "phone").status, 200);
  // Only the two watches of players[0] get a second event, null and then the claim. The other
  // watches and the chat streams stay at one, so a claim that leaked to other users would push the
  // count past 2.
  EXPECT_TRUE(Eventually([&] { return crowd.Reached(2) == 2; }));
  EXPECT_EQ(crowd.Live(), 4 * kUsers);
}

TEST_F(HttpLimitsTest, StreamsPastALimitAreRefusedWithTheirStatusWhileOthersGoOn) {
  backend::HttpServer::Options options;
  options.maxStreamsPerUser = 2;
  // Five places are two for a, two for b and one for c, so the server fills up while c is still
  // below its own limit.
  options.maxStreams = 5;
  StartServer(options);
  Player a = SignIn(), b = SignIn(), c = SignIn();
  auto first = std::make_unique<EventStream>(port_, "/v1/chat/orvendel1", a.token);
  EventStream second(port_, "/v1/db/1/device_id/" + a.uid + "?watch=1", a.token);
  ASSERT_EQ(first->Status(), 200);
  ASSERT_EQ(second.Status(), 200);
  HttpClient asA(port_), asC(port_);
  asA.SetToken(a.token);
  asC.SetToken(c.token);
  // A chat and a watch count alike towards the user's limit of 2, so a third stream is refused
  // even in another room. A plain client asks here because the refusal is an ordinary JSON reply.
  backend::Reply refused = asA.Get("/v1/chat/orvendel2");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.body["error"]["status"], "RESOURCE_EXHAUSTED");

  EventStream b1(port_, "/v1/chat/orvendel1", b.token), b2(port_, "/v1/chat/orvendel2", b.token);
  ASSERT_EQ(b1.Status(), 200);
  ASSERT_EQ(b2.Status(), 200);
  // A refused stream must take no place: if b3 counted, c1 below would be the sixth and not get
  // in.
  EventStream b3(port_, "/v1/chat/orvendel1", b.token);
  EXPECT_EQ(b3.Status(), 429);
  // Five open in all: the server has no room, for anyone.
  EventStream c1(port_, "/v1/chat/orvendel1", c.token);
  ASSERT_EQ(c1.Status(), 200);
  backend::Reply full = asC.Get("/v1/db/1/device_id/" + c.uid + "?watch=1");
  // With one stream open, c has not reached the limit per user, so the answer is 503 for a full
  // server and not 429.
  EXPECT_EQ(full.status, 503);
  EXPECT_EQ(full.body["error"]["status"], "UNAVAILABLE");

  // The open streams and plain requests go on.
  ASSERT_EQ(asC.Post("/v1/chat/orvendel1", {{"msg", "still here"}}).status, 200);
  // b2 is left out because it listens to orvendel2, and second because it watches a record.
  for (EventStream* stream : {first.get(), &b1, &c1}) {
    std::optional<backend::StreamEvent> event = stream->Next(3s);
    ASSERT_TRUE(event);
    EXPECT_EQ(nlohmann::json::parse(event->data)["msg"], "still here");
  }
  // A plain request is no stream, so it passes although the server is full. It also causes the
  // second event read from the watch below.
  EXPECT_EQ(asA.Put("/v1/db/1/device_id/" + a.uid, "phone").status, 200);
  EXPECT_TRUE(second.Next(3s));  // the null at the start
  EXPECT_TRUE(second.Next(3s));
  // A closed stream gives its place back.
  first.reset();
  // The server notices the closed connection in its own time, so the count is waited for. With 5 -
  // 1 = 4 open in all and one of them a's, both limits have room for the next stream.
  EXPECT_TRUE(Eventually([&] { return server_->openStreams() == 4; }));
  EventStream again(port_, "/v1/chat/orvendel2", a.token);
  EXPECT_EQ(again.Status(), 200);
}

TEST_F(HttpLimitsTest, ASecondServerOnTheSamePortFails) {
  StartServer();
  // This server is never started; binding alone must already fail.
  backend::HttpServer second(*service_, {});
  std::string error;
  EXPECT_EQ(second.Bind("127.0.0.1", port_, &error), -1);
  EXPECT_EQ(error, "port " + std::to_string(port_) + " is in use");
  // The failed attempt must not disturb the first server, which still answers on the port.
  EXPECT_EQ(HttpClient(port_).Get("/v1/config").status, 200);
}

TEST_F(HttpLimitsTest, IdleAndSlowConnectionsAreLetGoAndTheClientComesBack) {
  backend::HttpServer::Options options;
  options.idleTimeout = 200ms;
  options.requestTimeout = 200ms;
  // Shorter than the idle timeout, so a stream without events still has traffic before 200 ms have
  // passed.
  options.heartbeat = 100ms;
  StartServer(options);
  RawSocket silent(port_);
  EXPECT_TRUE(silent.ClosedWithin(3s));
  RawSocket slow(port_);
  // Ten bytes are announced and two sent, so the request never becomes complete and the server has
  // to give up on it.
  ASSERT_TRUE(slow.Send("PUT /v1/config HTTP/1.1\r\nContent-Length: 10\r\n\r\n{\""));
  EXPECT_TRUE(slow.ClosedWithin(3s));
  // A kept-alive client whose connection was closed while idle reconnects.
  HttpClient client(port_);
  ASSERT_EQ(client.Get("/v1/config").status, 200);
  // Twice the idle timeout, so the server has closed the connection before the client's second
  // request.
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(client.Get("/v1/config").status, 200);
  // A stream is not idle: it gets a keep-alive line every heartbeat.
  Player p = SignIn();
  RawSocket stream(port_);
  ASSERT_TRUE(stream.Send(Get("/v1/chat/orvendel1", "Bearer " + p.token)));
  // 600 ms is three times either timeout and several heartbeats long, so a stream still open
  // afterwards is bound by neither timeout.
  std::string got = stream.ReadFor(600ms);
  EXPECT_EQ(StatusOf(got), 200);
  EXPECT_NE(got.find(": keep-alive\n\n"), std::string::npos);
  EXPECT_FALSE(stream.ClosedWithin(300ms));
}

TEST_F(HttpLimitsTest, AFewThreadsAnswerManyConnectionsWhileOneHangsHalfWay) {
  // One thread is the hard case, as it has the half-sent request and all seven clients to itself.
  // With three threads the eight connections still outnumber them.
  for (std::size_t threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    backend::HttpServer::Options options;
    options.threads = threads;
    StartServer(options);
    // Half a request: the thread it was given must go on answering others.
    RawSocket hanging(port_);
    ASSERT_TRUE(hanging.Send("GET /v1/config HTTP/1.1\r\nHost: x\r\n"));
    std::vector<Player> players;
    std::vector<std::unique_ptr<HttpClient>> clients;
    for (int i = 0; i < 7; ++i) {
      players.push_back(SignIn());
      clients.push_back(std::make_unique<HttpClient>(port_));
      clients.back()->SetToken(players.back().token);
    }
    for (int round = 0; round < 3; ++round) {
      // All writes of a round come before its reads, so the connections take turns. The record
      // holds both round and player, which would reveal a stale answer as well as a swapped one.
      for (std::size_t i = 0; i < clients.size(); ++i) {
        nlohmann::json record = {{"round", round}, {"player", i}};
        ASSERT_EQ(clients[i]->Put("/v1/db/1/user_data/" + players[i].uid, record).status, 200);
      }
      for (std::size_t i = 0; i < clients.size(); ++i) {
        backend::Reply reply = clients[i]->Get("/v1/db/1/user_data/" + players[i].uid);
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body["value"], (nlohmann::json{{"round", round}, {"player", i}}));
      }
    }
    // This ends the head begun before the 3 * 7 * 2 = 42 requests of the clients; the server must
    // have kept the first half to answer it now.
    ASSERT_TRUE(hanging.Send("Connection: close\r\n\r\n"));
    EXPECT_EQ(StatusOf(hanging.ReadAll(3s)), 200);
    // Clients and server go before the next turn, because the assignment in StartServer() would
    // build the new server while the old one was still running.
    clients.clear();
    server_.reset();
  }
}

}  // namespace
}  // namespace test
