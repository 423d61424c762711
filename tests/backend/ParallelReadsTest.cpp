// Reads beside writes: a read never waits for a write under way, sees only
// what was committed, and cannot write itself; changes from many threads at
// once are all kept, in memory as in storage; a request let in just before
// its user was deleted writes nothing after the deletion.

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "BackendFixture.h"

#include "backend/SqliteStorage.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class ParallelReadsTest : public BackendFixture {};

// A storage whose next write waits inside its transaction until let go.
class HeldStorage : public backend::Storage {
 public:
  explicit HeldStorage(const std::string& file) : inner_(file) {}
  std::future<void> HoldNextWrite() {
    hold_ = std::promise<void>();
    entered_ = std::promise<void>();
    holding_ = true;
    return entered_.get_future();
  }
  void LetGo() { hold_.set_value(); }

  void Transact(const std::function<void(backend::SqlTransaction&)>& work) override {
    bool hold = holding_.exchange(false);
    inner_.Transact([&](backend::SqlTransaction& tx) {
      work(tx);
      if (hold) {
        entered_.set_value();
        hold_.get_future().wait();
      }
    });
  }
  void Read(const std::function<void(backend::SqlTransaction&)>& work) override {
    inner_.Read(work);
  }

 private:
  backend::SqliteStorage inner_;
  std::atomic<bool> holding_{false};
  std::promise<void> hold_, entered_;
};

TEST_F(ParallelReadsTest, ARequestLetInJustBeforeItsUserIsDeletedWritesNothingAfter) {
  service_.reset();
  auto owned = std::make_unique<HeldStorage>(DatabaseFile());
  HeldStorage& storage = *owned;
  service_ = std::make_unique<backend::Service>(std::move(owned), Options());
  Player player = SignIn();

  std::future<void> deleting = storage.HoldNextWrite();
  std::thread deletion([&] {
    Call(player, "fun_deleteUser", {{"userID", player.uid}, {"server", 1}});
  });
  deleting.wait();
  // The token is still good while the deletion is under way, so this write
  // gets in and waits for the deletion to finish.
  backend::Reply late;
  std::thread writer([&] {
    late = service_->WriteValue(player.token, 1, "device_id/" + player.uid, "phone");
  });
  std::this_thread::sleep_for(200ms);
  storage.LetGo();
  deletion.join();
  writer.join();

  EXPECT_EQ(late.status, 401) << late.body.dump();
  EXPECT_EQ(RowsOf("db_values", player.uid), 0);
  EXPECT_EQ(RowsOf("users", player.uid), 0);
}

TEST_F(ParallelReadsTest, AReadIsAnsweredWhileAWriteIsUnderWay) {
  Player player = SignIn();
  ASSERT_EQ(service_->WriteValue(player.token, 1, "device_id/" + player.uid, "phone").status, 200);

  std::promise<void> writing, read;
  std::future<void> readDone = read.get_future();
  bool answeredDuringTheWrite = false;
  std::thread writer([&] {
    service_->storage().Transact([&](backend::SqlTransaction& tx) {
      tx.Execute("INSERT INTO remote_config(key, value) VALUES('held', '1')");
      writing.set_value();
      answeredDuringTheWrite = readDone.wait_for(5s) == std::future_status::ready;
    });
  });
  writing.get_future().wait();
  backend::Reply value = service_->ReadValue(player.token, 1, "device_id/" + player.uid);
  backend::Reply config = service_->GetRemoteConfig();
  read.set_value();
  writer.join();

  EXPECT_TRUE(answeredDuringTheWrite);
  EXPECT_EQ(value.body["value"], "phone");
  // The write was not committed when the read ran.
  EXPECT_FALSE(config.body["result"].contains("held")) << config.body.dump();
  EXPECT_EQ(service_->GetRemoteConfig().body["result"]["held"], "1");
}

TEST_F(ParallelReadsTest, AReadCannotWrite) {
  EXPECT_THROW(service_->storage().Read([](backend::SqlTransaction& tx) {
    tx.Execute("INSERT INTO remote_config(key, value) VALUES('sneaked', '1')");
  }),
               std::runtime_error);
  EXPECT_FALSE(service_->GetRemoteConfig().body["result"].contains("sneaked"));
}

TEST_F(ParallelReadsTest, ChangesFromManyThreadsAreAllKeptInMemoryAsInStorage) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 60;
  std::vector<Player> players;
  for (int t = 0; t < kThreads; ++t) players.push_back(SignIn());
  std::vector<int> failures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const Player& p = players[t];
      std::string path = "user_data/" + p.uid;
      for (int i = 1; i <= kRounds; ++i) {
        if (service_->WriteValue(p.token, 1, path, {{"n", i}}).status != 200) ++failures[t];
        // Every thread reads its own last write back, whatever the others do.
        if (service_->ReadValue(p.token, 1, path).body["value"] != nlohmann::json{{"n", i}}) {
          ++failures[t];
        }
        backend::Reply rank = CallReply(p, "fun_getMyStageRanking",
                                        {{"userID", p.uid},
                                         {"stage", i},
                                         {"displayName", "p" + std::to_string(t)},
                                         {"profileImagePath", "face_01"},
                                         {"server", 1}});
        if (rank.status != 200) ++failures[t];
        if (service_->AppendLog(p.token, "chat", {{"type", 1}, {"msg", std::to_string(i)}})
                .status != 200) {
          ++failures[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;

  auto topList = [&] {
    return Call(players[0], "fun_getStageRanking",
                {{"userID", players[0].uid},
                 {"stage", 1},
                 {"displayName", "p0"},
                 {"profileImagePath", "face_01"},
                 {"server", 1}})[0]["topRanklist"];
  };
  nlohmann::json inMemory = topList();
  ASSERT_EQ(inMemory.size(), static_cast<std::size_t>(kThreads));
  for (const nlohmann::json& entry : inMemory) EXPECT_EQ(entry["stage"], kRounds);
  Reopen();
  // Loaded from storage, the board is the one memory held.
  EXPECT_EQ(topList(), inMemory);
  for (const Player& p : players) EXPECT_EQ(RowsOf("log_records", p.uid), kRounds);
}

}  // namespace
}  // namespace test
