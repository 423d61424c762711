#pragma once

#include <filesystem>

namespace test {

// The folder of fixture table-set files, used as the built-in resources.
inline std::filesystem::path DataFixtures() {
  return std::filesystem::path(KINGDOMS_TESTS_DIR) / "data" / "fixtures";
}

}  // namespace test
