// Fuzz target: the game's command line. The input is the arguments, split
// at zero bytes. A command line is either refused with a message or gives
// options the game can run with.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "core/DateTime.h"

namespace {

bool Usable(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  LaunchOptions options;
  std::string error;
  if (!LaunchOptions::Parse(args, options, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (!Usable(options.minutes) || options.frames < -1) __builtin_trap();
  if (options.screenshotEvery && (!Usable(*options.screenshotEvery) || !options.screenshotDir))
    __builtin_trap();
  if (options.clock && !DateTime::ParseIso(*options.clock)) __builtin_trap();
  return 0;
}
