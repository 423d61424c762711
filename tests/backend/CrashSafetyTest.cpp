// The server process killed outright in the middle of a burst of writes:
// after a restart every write it acknowledged is there and the file is
// whole.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BackendFixture.h"
#include "HttpClient.h"

#include "backend/Admin.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// kingdoms-backend serve on a free loopback port, as a child process.
class ServerChild {
 public:
  explicit ServerChild(const std::string& db) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execl(KINGDOMS_BACKEND_PROGRAM, KINGDOMS_BACKEND_PROGRAM, "serve", "--db", db.c_str(),
              "--port", "0", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    // "kingdoms-backend: serving FILE on http://127.0.0.1:PORT"
    std::string line;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    ::close(out[0]);
    std::size_t colon = line.rfind(':');
    if (line.find("serving") != std::string::npos && colon != std::string::npos) {
      port_ = std::stoi(line.substr(colon + 1));
    }
  }
  ~ServerChild() { Kill(); }
  int port() const { return port_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

std::string IntegrityOf(const std::string& file) {
  sqlite3* db = nullptr;
  std::string answer = "not opened";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    answer = sqlite3_step(statement) == SQLITE_ROW
                 ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                 : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

class CrashSafetyTest : public BackendFixture {
 protected:
  void KillDuringWrites(int writers);
};

TEST_F(CrashSafetyTest, EveryAcknowledgedWriteOutlivesAKilledServer) {
  KillDuringWrites(4);
}

// Enough writers at once that their changes are committed in groups: the
// kill falls in the middle of one.
TEST_F(CrashSafetyTest, EveryAcknowledgedWriteOfAGroupCommitOutlivesAKilledServer) {
  KillDuringWrites(12);
}

void CrashSafetyTest::KillDuringWrites(int writers) {
  service_.reset();  // the child process alone has the file open
  ServerChild server(DatabaseFile());
  ASSERT_GT(server.port(), 0);

  struct Written {
    std::string uid;
    std::string token;
    int lastValue = 0;             // the last acknowledged "n" of the player record
    std::vector<std::string> logs;  // ids of the acknowledged log records
  };
  std::vector<Written> written(writers);
  std::atomic<int> acknowledged{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < writers; ++c) {
    clients.emplace_back([&, c] {
      HttpClient client(server.port());
      backend::Reply session = client.Post("/v1/auth/anonymous", nlohmann::json::object());
      if (session.status != 200) return;
      Written& mine = written[c];
      mine.uid = session.body["uid"];
      mine.token = session.body["token"];
      client.SetToken(mine.token);
      for (int i = 1;; ++i) {
        if (client.Put("/v1/db/1/user_data/" + mine.uid, {{"n", i}}).status != 200) return;
        mine.lastValue = i;
        backend::Reply log =
            client.Post("/v1/logs/dia", {{"type", 1}, {"type_id", 1}, {"count", std::to_string(i)}});
        if (log.status != 200) return;
        mine.logs.push_back(log.body["result"]["id"]);
        acknowledged += 2;
      }
    });
  }
  auto deadline = std::chrono::steady_clock::now() + 30s;
  while (acknowledged < 150 * writers && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  server.Kill();  // the clients are still writing
  for (std::thread& client : clients) client.join();
  ASSERT_GE(acknowledged, 150 * writers);

  EXPECT_EQ(IntegrityOf(DatabaseFile()), "ok");
  Reopen();
  backend::Admin admin(service_->storage(), [this] { return now_; });
  for (const Written& mine : written) {
    SCOPED_TRACE(mine.uid);
    ASSERT_GT(mine.lastValue, 0);
    backend::Reply record = service_->ReadValue(mine.token, 1, "user_data/" + mine.uid);
    ASSERT_EQ(record.status, 200) << record.body.dump();
    // The one write under way at the kill may or may not be there.
    int kept = record.body["value"]["n"];
    EXPECT_GE(kept, mine.lastValue);
    EXPECT_LE(kept, mine.lastValue + 1);
    std::set<std::string> stored;
    for (const nlohmann::json& log : admin.ListLogs("dia", "", mine.uid, 1000000)) {
      std::string path = log["path"];
      stored.insert(path.substr(path.rfind('/') + 1));
    }
    for (const std::string& id : mine.logs) EXPECT_TRUE(stored.count(id)) << id;
    EXPECT_LE(stored.size(), mine.logs.size() + 1);
  }
}

}  // namespace
}  // namespace test
