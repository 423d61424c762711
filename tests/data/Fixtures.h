#pragma once

#include <filesystem>

namespace test {

// The folder of fixture table-set files, used as the built-in resources.
inline std::filesystem::path DataFixtures() {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

}  // namespace test
