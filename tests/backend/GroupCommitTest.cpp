// Changes committed in groups: a failing change fails only its own caller,
// a failed commit fails its whole group and keeps nothing of it, and changes
// and their follow-ups run in the order they were queued.

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BackendFixture.h"

#include "backend/GroupCommit.h"
#include "backend/SqliteStorage.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// A storage that counts its write transactions, can hold the next one open
// until let go and can fail the next commit.
class TestStorage : public backend::Storage {
 public:
  explicit TestStorage(const std::string& file) : inner_(file) {}

  std::future<void> HoldNext() {
    hold_ = std::promise<void>();
    entered_ = std::promise<void>();
    holding_ = true;
    return entered_.get_future();
  }
  void LetGo() { hold_.set_value(); }
  void FailNextCommit() { failing_ = true; }
  int transactions() const { return transactions_; }

  void Transact(const std::function<void(backend::SqlTransaction&)>& work) override {
    ++transactions_;
    bool hold = holding_.exchange(false);
    bool fail = failing_.exchange(false);
    inner_.Transact([&](backend::SqlTransaction& tx) {
      work(tx);
      if (hold) {
        entered_.set_value();
        hold_.get_future().wait();
      }
      if (fail) throw std::runtime_error("disk I/O error");
    });
  }
  void Read(const std::function<void(backend::SqlTransaction&)>& work) override {
    inner_.Read(work);
  }

 private:
  backend::SqliteStorage inner_;
  std::atomic<bool> holding_{false}, failing_{false};
  std::atomic<int> transactions_{0};
  std::promise<void> hold_, entered_;
};

class GroupCommitTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    service_.reset();
    storage_ = std::make_unique<TestStorage>(DatabaseFile());
    storage_->Transact([](backend::SqlTransaction& tx) {
      tx.Execute("CREATE TABLE marks(mark TEXT NOT NULL)");
    });
    commits_ = std::make_unique<backend::GroupCommit>(*storage_);
  }
  void TearDown() override {
    for (std::thread& writer : writers_) writer.join();
    commits_.reset();
    storage_.reset();
    BackendFixture::TearDown();
  }

  // A change that stores the mark, then throws when told to; its follow-up
  // notes the mark.
  backend::GroupCommit::Change Marking(const std::string& mark, bool fails = false) {
    backend::GroupCommit::Change change;
    change.work = [mark, fails](backend::SqlTransaction& tx) {
      tx.Execute("INSERT INTO marks(mark) VALUES(?)", {mark});
      if (fails) throw std::invalid_argument("refused " + mark);
    };
    change.committed = [this, mark] {
      std::lock_guard<std::mutex> lock(mutex_);
      followed_.push_back(mark);
    };
    return change;
  }

  // Holds a first change open in its transaction, so the ones queued next
  // wait and are committed together once it is let go.
  void HoldFirstChange() {
    std::future<void> entered = storage_->HoldNext();
    writers_.emplace_back([this] { commits_->Run(Marking("first")); });
    entered.wait();
  }

  // Queues the change on a thread of its own and waits until it is queued;
  // the outcome is "ok" or the error's message.
  void Queue(backend::GroupCommit::Change change, std::string* outcome) {
    std::size_t before = commits_->waiting();
    writers_.emplace_back([this, change = std::move(change), outcome] {
      try {
        commits_->Run(change);
        *outcome = "ok";
      } catch (const std::exception& error) {
        *outcome = error.what();
      }
    });
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (commits_->waiting() == before && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(commits_->waiting(), before + 1);
  }

  void Finish() {
    storage_->LetGo();
    for (std::thread& writer : writers_) writer.join();
    writers_.clear();
  }

  std::vector<std::string> StoredMarks() {
    std::vector<std::string> marks;
    storage_->Read([&](backend::SqlTransaction& tx) {
      for (const backend::SqlRow& row : tx.Query("SELECT mark FROM marks ORDER BY rowid")) {
        marks.push_back(row[0].text());
      }
    });
    return marks;
  }

  std::unique_ptr<TestStorage> storage_;
  std::unique_ptr<backend::GroupCommit> commits_;
  std::vector<std::thread> writers_;
  std::mutex mutex_;
  std::vector<std::string> followed_;
};

TEST_F(GroupCommitTest, AFailingChangeFailsOnlyItsOwnRequest) {
  HoldFirstChange();
  std::string a, b, c;
  Queue(Marking("a"), &a);
  Queue(Marking("b", true), &b);
  Queue(Marking("c"), &c);
  int before = storage_->transactions();
  Finish();

  EXPECT_EQ(a, "ok");
  EXPECT_EQ(b, "refused b");
  EXPECT_EQ(c, "ok");
  // The three waiting changes shared one transaction; b's insert was undone alone.
  EXPECT_EQ(storage_->transactions(), before + 1);
  EXPECT_EQ(StoredMarks(), (std::vector<std::string>{"first", "a", "c"}));
  EXPECT_EQ(followed_, (std::vector<std::string>{"first", "a", "c"}));
}

TEST_F(GroupCommitTest, AFailedCommitFailsEveryChangeOfItsGroupAndKeepsNone) {
  HoldFirstChange();
  std::string a, b;
  Queue(Marking("a"), &a);
  Queue(Marking("b"), &b);
  storage_->FailNextCommit();
  Finish();

  EXPECT_EQ(a, "disk I/O error");
  EXPECT_EQ(b, "disk I/O error");
  EXPECT_EQ(StoredMarks(), (std::vector<std::string>{"first"}));
  EXPECT_EQ(followed_, (std::vector<std::string>{"first"}));
  // The next change commits as usual.
  commits_->Run(Marking("after"));
  EXPECT_EQ(StoredMarks(), (std::vector<std::string>{"first", "after"}));
}

TEST_F(GroupCommitTest, ChangesAndFollowUpsRunInTheOrderTheyWereQueued) {
  HoldFirstChange();
  std::vector<std::string> outcomes(6);
  std::vector<std::string> expected = {"first"};
  for (int i = 0; i < 6; ++i) {
    Queue(Marking(std::to_string(i)), &outcomes[i]);
    expected.push_back(std::to_string(i));
  }
  Finish();

  for (const std::string& outcome : outcomes) EXPECT_EQ(outcome, "ok");
  EXPECT_EQ(StoredMarks(), expected);
  EXPECT_EQ(followed_, expected);
}

TEST_F(GroupCommitTest, NoGroupCommitsWhileTheExclusiveLockIsHeld) {
  std::atomic<bool> returned{false};
  {
    std::unique_lock<std::mutex> exclusive = commits_->Exclusive();
    writers_.emplace_back([this, &returned] {
      commits_->Run(Marking("waits"));
      returned = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(returned);
    EXPECT_TRUE(StoredMarks().empty());
  }
  for (std::thread& writer : writers_) writer.join();
  writers_.clear();
  EXPECT_TRUE(returned);
  EXPECT_EQ(StoredMarks(), (std::vector<std::string>{"waits"}));
}

TEST_F(GroupCommitTest, AChangeQueuedAfterTheCommitterFellAsleepIsCommitted) {
  commits_->Run(Marking("before"));
  // Long past the moment the committing thread waits awake for more.
  std::this_thread::sleep_for(50ms);
  auto done = std::async(std::launch::async, [this] { commits_->Run(Marking("after")); });
  ASSERT_EQ(done.wait_for(10s), std::future_status::ready);
  done.get();
  EXPECT_EQ(StoredMarks(), (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(followed_, (std::vector<std::string>{"before", "after"}));
}

TEST_F(GroupCommitTest, ManyWritersAreAllCommittedAndAnsweredOnce) {
  constexpr int kWriters = 8;
  constexpr int kEach = 50;
  std::atomic<int> answered{0};
  for (int w = 0; w < kWriters; ++w) {
    writers_.emplace_back([this, w, &answered] {
      for (int i = 0; i < kEach; ++i) {
        commits_->Run(Marking(std::to_string(w) + "/" + std::to_string(i)));
        ++answered;
        // Some writers pause, so the committer also sleeps and wakes meanwhile.
        if (w % 2 == 0 && i % 10 == 0) std::this_thread::sleep_for(2ms);
      }
    });
  }
  for (std::thread& writer : writers_) writer.join();
  writers_.clear();
  EXPECT_EQ(answered, kWriters * kEach);
  std::vector<std::string> marks = StoredMarks();
  EXPECT_EQ(marks.size(), static_cast<std::size_t>(kWriters * kEach));
  EXPECT_EQ(followed_, marks);
  // Each writer's changes keep their order.
  for (int w = 0; w < kWriters; ++w) {
    int last = -1;
    for (const std::string& mark : marks) {
      std::size_t slash = mark.find('/');
      if (mark.substr(0, slash) != std::to_string(w)) continue;
      int index = std::stoi(mark.substr(slash + 1));
      EXPECT_EQ(index, last + 1);
      last = index;
    }
  }
}

}  // namespace
}  // namespace test
