// Where the game finds its back end.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/LaunchOptions.h"
#include "services/FirebaseManager.h"

namespace test {
namespace {

// Checks that --backend is parsed, and refused without a value, and that an address set on
// FirebaseManager wins over the environment variable. An empty set address lets the variable
// count.
TEST(BackendAddressTest, TheCommandLineComesBeforeTheEnvironment) {
  LaunchOptions options;
  std::string error;
  ASSERT_TRUE(LaunchOptions::Parse({"--backend", "http://127.0.0.1:8080"}, options, error));
  EXPECT_EQ(options.backend, "http://127.0.0.1:8080");
  LaunchOptions missing;
  EXPECT_FALSE(LaunchOptions::Parse({"--backend"}, missing, error));

  ::setenv("KINGDOMS_BACKEND_URL", "http://10.0.0.2:9000", 1);
  FirebaseManager::SetBackendAddress("");
  EXPECT_EQ(FirebaseManager::BackendAddress(), "http://10.0.0.2:9000");
  FirebaseManager::SetBackendAddress(*options.backend);
  EXPECT_EQ(FirebaseManager::BackendAddress(), "http://127.0.0.1:8080");
  // Both sources are process-wide, so they are cleared to keep this address out of later tests.
  FirebaseManager::SetBackendAddress("");
  ::unsetenv("KINGDOMS_BACKEND_URL");
  EXPECT_EQ(FirebaseManager::BackendAddress(), "");  // in process
}

}  // namespace
}  // namespace test
