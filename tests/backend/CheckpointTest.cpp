// The write-ahead log is copied back into the database file on the
// checkpoint thread once it passes its mark, so the file holds the changes
// and the log does not grow for good.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "BackendFixture.h"

#include "backend/SqliteStorage.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class CheckpointTest : public BackendFixture {};

TEST_F(CheckpointTest, TheLogIsCopiedIntoTheFileOnceItPassesTheMark) {
  service_.reset();
  backend::SqliteStorage storage(DatabaseFile());
  std::uintmax_t before = std::filesystem::file_size(DatabaseFile());
  // Each commit adds at least one page to the log; the mark is 1,000.
  for (int i = 0; i < 1200; ++i) {
    storage.Transact([&](backend::SqlTransaction& tx) {
      tx.Execute("INSERT INTO settings(key, value) VALUES(?, 'x')", {std::to_string(i)});
    });
  }
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::filesystem::file_size(DatabaseFile()) <= before &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_GT(std::filesystem::file_size(DatabaseFile()), before);
}

}  // namespace
}  // namespace test
