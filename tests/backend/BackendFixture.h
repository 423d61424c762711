#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/Reply.h"
#include "backend/Service.h"

namespace test {

// A back end on a fresh SQLite file in a temporary folder, with a clock the
// test sets (it starts at 2024-03-07 12:00:00 UTC).
class BackendFixture : public ::testing::Test {
 protected:
  struct Player {
    std::string uid;
    std::string token;
  };

  static constexpr std::int64_t kStart = 1709812800000;  // 2024-03-07T12:00:00Z
  static constexpr std::int64_t kSecond = 1000;
  static constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;

  void SetUp() override;
  void TearDown() override;

  // Closes the service and opens the same file again.
  void Reopen();
  backend::ServiceOptions Options();
  std::string DatabaseFile() const { return (dir_ / "backend.db").string(); }

  Player SignIn();
  // Calls a function, expecting success; returns its "result".
  nlohmann::json Call(const Player& player, const std::string& name, nlohmann::json data);
  backend::Reply CallReply(const Player& player, const std::string& name, nlohmann::json data);
  // Rows of a table (one that has a uid column) that belong to the user.
  std::int64_t RowsOf(const std::string& table, const std::string& uid);

  std::filesystem::path dir_;
  std::int64_t now_ = kStart;
  std::unique_ptr<backend::Service> service_;
};

}  // namespace test
