/*
 * Covers the store of JSON values addressed by an instance number and a path. Reads, writes,
 * removals and watches go straight to the service with a player's token, and refusals show as a
 * status in the reply. A watch first delivers the current value and then each change, so the tests
 * read its events in that order. Nicknames live in the same store but carry an extra rule, that a
 * name is held by one user per instance.
 */
#include <chrono>

#include "BackendFixture.h"
#include "backend/SqliteStorage.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class DatabaseTest : public BackendFixture {
 protected:
  // A path with nothing stored still answers 200, with a null value, so callers test for null
  // rather than for an error.
  nlohmann::json Read(const Player& p, int instance, const std::string& path) {
    backend::Reply reply = service_->ReadValue(p.token, instance, path);
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    return reply.body["value"];
  }
  // A timeout gives the string "no event" rather than null, because null is a real event here: it
  // stands for a removed or empty path.
  static nlohmann::json Data(const std::shared_ptr<backend::Subscription>& events) {
    std::optional<backend::StreamEvent> event = events->Next(1s);
    if (!event) return "no event";
    EXPECT_EQ(event->name, "value");
    return nlohmann::json::parse(event->data);
  }
};

TEST_F(DatabaseTest, NothingStoredReadsAsNullAndWritesReadBack) {
  Player p = SignIn();
  EXPECT_TRUE(Read(p, 1, "user_data/" + p.uid).is_null());
  nlohmann::json record = {{"server", 1}, {"displayName", "'; DROP TABLE db_values; --"}};
  ASSERT_EQ(service_->WriteValue(p.token, 1, "user_data/" + p.uid, record).status, 200);
  EXPECT_EQ(Read(p, 1, "user_data/" + p.uid), record);
}

TEST_F(DatabaseTest, TheTwoInstancesAreSeparate) {
  Player p = SignIn();
  ASSERT_EQ(service_->WriteValue(p.token, 2, "user_data/" + p.uid, {{"server", 2}}).status, 200);
  EXPECT_TRUE(Read(p, 1, "user_data/" + p.uid).is_null());
  EXPECT_EQ(Read(p, 2, "user_data/" + p.uid)["server"], 2);
}

TEST_F(DatabaseTest, AUserReachesOnlyTheirOwnPaths) {
  Player owner = SignIn();
  Player other = SignIn();
  ASSERT_EQ(service_->WriteValue(owner.token, 1, "device_id/" + owner.uid, "A").status, 200);
  // The last path is the bare parent, which would expose the records of all users at once.
  for (const std::string& path :
       {"device_id/" + owner.uid, "user_data/" + owner.uid, std::string("device_id")}) {
    EXPECT_EQ(service_->ReadValue(other.token, 1, path).status, 403) << path;
    EXPECT_EQ(service_->WriteValue(other.token, 1, path, "B").status, 403) << path;
    EXPECT_EQ(service_->RemoveValue(other.token, 1, path).status, 403) << path;
    EXPECT_EQ(service_->WatchValue(other.token, 1, path).reply.status, 403) << path;
  }
  EXPECT_EQ(Read(owner, 1, "device_id/" + owner.uid), "A");
}

TEST_F(DatabaseTest, MalformedWritesAreRefusedAndChangeNothing) {
  Player p = SignIn();
  ASSERT_EQ(service_->WriteValue(p.token, 1, "device_id/" + p.uid, "A").status, 200);
  struct Case {
    int instance;
    std::string path;
    nlohmann::json value;
    int status;
  };
  // A known path with an unfit value is 400; an unknown path or instance is 404. Null is refused
  // as a value, so removing takes RemoveValue.
  const Case cases[] = {
      {1, "device_id/" + p.uid, 5, 400},
      {1, "device_id/" + p.uid, "", 400},
      {1, "device_id/" + p.uid, nullptr, 400},
      {1, "user_data/" + p.uid, "not an object", 400},
      {1, "nickname/" + p.uid, {{"displayName", "ok12"}, {"extra", 1}}, 400},
      {1, "nickname/" + p.uid + "/displayName", "bad name!", 400},
      {1, "device_id/" + p.uid + "/deeper", "A", 404},
      {1, "elsewhere/" + p.uid, "A", 404},
      {1, "device_id//" + p.uid, "A", 404},
      {3, "device_id/" + p.uid, "A", 404},
  };
  for (const Case& c : cases) {
    backend::Reply reply = service_->WriteValue(p.token, c.instance, c.path, c.value);
    EXPECT_EQ(reply.status, c.status) << c.path << " " << c.value.dump();
    EXPECT_TRUE(reply.body["error"]["message"].is_string());
  }
  EXPECT_EQ(Read(p, 1, "device_id/" + p.uid), "A");
  // The record with the extra key had a valid displayName, yet no part of it was stored.
  EXPECT_TRUE(Read(p, 1, "nickname/" + p.uid).is_null());
}

TEST_F(DatabaseTest, AWatchGetsTheCurrentValueThenEveryChangeAndTheRemoval) {
  Player p = SignIn();
  std::string path = "device_id/" + p.uid;
  ASSERT_EQ(service_->WriteValue(p.token, 1, path, "first").status, 200);
  backend::Stream watch = service_->WatchValue(p.token, 1, path);
  ASSERT_EQ(watch.reply.status, 200);
  EXPECT_EQ(Data(watch.events), "first");
  // Sent before "second", so if it leaked across instances it would be the next event and fail the
  // comparison below.
  service_->WriteValue(p.token, 2, path, "other instance");
  service_->WriteValue(p.token, 1, path, "second");
  service_->RemoveValue(p.token, 1, path);
  EXPECT_EQ(Data(watch.events), "second");
  EXPECT_TRUE(Data(watch.events).is_null());
  EXPECT_FALSE(watch.events->Next(10ms));
}

TEST_F(DatabaseTest, AWatchOfAnEmptyPathStartsWithNull) {
  Player p = SignIn();
  // The watch is on a child path while the write below goes to its parent; the watcher gets just
  // its own part, "Hero1", not the whole object.
  backend::Stream watch = service_->WatchValue(p.token, 2, "nickname/" + p.uid + "/displayName");
  EXPECT_TRUE(Data(watch.events).is_null());
  ASSERT_EQ(
      service_->WriteValue(p.token, 2, "nickname/" + p.uid, {{"displayName", "Hero1"}}).status,
      200);
  EXPECT_EQ(Data(watch.events), "Hero1");
}

TEST_F(DatabaseTest, NicknameWritesReserveTheName) {
  Player a = SignIn();
  Player b = SignIn();
  ASSERT_EQ(service_->WriteValue(a.token, 1, "nickname/" + a.uid + "/displayName", "Hero1").status,
            200);
  // "hero1" collides with "Hero1": names are compared without regard to case.
  backend::Reply taken =
      service_->WriteValue(b.token, 1, "nickname/" + b.uid + "/displayName", "hero1");
  EXPECT_EQ(taken.status, 409);
  // The same name is free in instance 2, as reservations are kept per instance.
  EXPECT_EQ(
      service_->WriteValue(b.token, 2, "nickname/" + b.uid, {{"displayName", "hero1"}}).status,
      200);
  // Removing the parent record also gives up the name reserved through displayName.
  ASSERT_EQ(service_->RemoveValue(a.token, 1, "nickname/" + a.uid).status, 200);
  EXPECT_EQ(service_->WriteValue(b.token, 1, "nickname/" + b.uid + "/displayName", "hero1").status,
            200);
}

TEST_F(DatabaseTest, ASlowWatcherIsClosedInsteadOfGrowingWithoutBound) {
  backend::ServiceOptions options = Options();
  options.subscriptionCapacity = 4;
  // The old service is destroyed first so that two of them never have the database file open
  // together.
  service_.reset();
  service_ = std::make_unique<backend::Service>(
      std::make_unique<backend::SqliteStorage>(DatabaseFile()), options);
  Player p = SignIn();
  backend::Stream watch = service_->WatchValue(p.token, 1, "device_id/" + p.uid);
  // The starting null and ten changes make 11 events for a queue of 4 that nobody reads.
  for (int i = 0; i < 10; ++i) {
    service_->WriteValue(p.token, 1, "device_id/" + p.uid, "d" + std::to_string(i));
  }
  EXPECT_TRUE(watch.events->closed());
  EXPECT_TRUE(watch.events->overflowed());
}

}  // namespace
}  // namespace test
