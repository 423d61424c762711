/*
 * Gives a test its own service on a new database file and tears both down afterwards. The helpers
 * sign users in, call functions by name and count stored rows through that service. Time comes
 * from a field that the test can change, and the database can be closed and reopened halfway
 * through a test.
 */
#include "BackendFixture.h"

#include <map>
#include <random>

namespace test {

void BackendFixture::SetUp() {
  std::random_device seed;
  // Two random numbers in the name keep test processes that run side by side out of one another's
  // folders.
  dir_ = std::filesystem::temp_directory_path() /
         ("kingdoms_backend_" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(dir_);
  service_ = backend::Service::Open(DatabaseFile(), Options());
}

void BackendFixture::TearDown() {
  // The service goes first, so that its database is closed before the files are deleted.
  service_.reset();
  std::error_code ignored;
  // The overload with an error code does not throw when the folder cannot be removed.
  std::filesystem::remove_all(dir_, ignored);
}

backend::ServiceOptions BackendFixture::Options() {
  backend::ServiceOptions options;
  // The lambda reads now_ at the time of the call, so a test moves the clock by assigning to it.
  // It holds a pointer to the fixture, which must therefore outlive the service.
  options.nowMillis = [this] { return now_; };
  return options;
}

void BackendFixture::Reopen() {
  // Reset before opening: a plain assignment would open the new service while the old one still
  // held the file.
  service_.reset();
  service_ = backend::Service::Open(DatabaseFile(), Options());
}

BackendFixture::Player BackendFixture::SignIn() {
  backend::Reply reply = service_->SignInAnonymously();
  // ASSERT cannot be used in a function that returns a value, so a failed sign-in is recorded and
  // the test goes on with empty strings.
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  return {reply.body.value("uid", ""), reply.body.value("token", "")};
}

backend::Reply BackendFixture::CallReply(const Player& player, const std::string& name,
                                         nlohmann::json data) {
  return service_->CallFunction(player.token, name, {{"data", std::move(data)}});
}

nlohmann::json BackendFixture::Call(const Player& player, const std::string& name,
                                    nlohmann::json data) {
  backend::Reply reply = CallReply(player, name, std::move(data));
  EXPECT_EQ(reply.status, 200) << name << ": " << reply.body.dump();
  // A reply without a result gives a null JSON value.
  return reply.body.value("result", nlohmann::json());
}

std::int64_t BackendFixture::RowsOf(const std::string& table, const std::string& uid) {
  // A table name cannot be bound as a parameter, so the queries are written out. A table not
  // listed here makes at() throw.
  static const std::map<std::string, std::string> kCounts = {
      {"users", "SELECT COUNT(*) FROM users WHERE uid = ?"},
      {"user_profiles", "SELECT COUNT(*) FROM user_profiles WHERE uid = ?"},
      {"sessions", "SELECT COUNT(*) FROM sessions WHERE uid = ?"},
      {"db_values", "SELECT COUNT(*) FROM db_values WHERE uid = ?"},
      {"nicknames", "SELECT COUNT(*) FROM nicknames WHERE uid = ?"},
      {"mail", "SELECT COUNT(*) FROM mail WHERE uid = ?"},
      {"rankings", "SELECT COUNT(*) FROM rankings WHERE uid = ?"},
      {"blocked_users", "SELECT COUNT(*) FROM blocked_users WHERE uid = ?"},
      {"coupon_uses", "SELECT COUNT(*) FROM coupon_uses WHERE uid = ?"},
      {"log_records", "SELECT COUNT(*) FROM log_records WHERE uid = ?"},
      {"analytics_events", "SELECT COUNT(*) FROM analytics_events WHERE uid = ?"},
      {"chat_messages", "SELECT COUNT(*) FROM chat_messages WHERE uid = ?"},
  };
  std::int64_t count = 0;
  service_->storage().Read([&](backend::SqlTransaction& tx) {
    count = tx.Query(kCounts.at(table), {uid})[0][0].integer();
  });
  return count;
}

}  // namespace test
