// Fuzz target: the save reader with a read-write-read round trip. Any text
// may be refused with a format error; a text that reads must write a save
// that reads again to the same text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/RecordFormatError.h"
#include "engine/Log.h"
#include "player/UserInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  UserInfo record;
  try {
    record = UserInfo::FromJsonText(text);
  } catch (const RecordFormatError&) {
    return 0;
  }
  std::string written = record.ToJsonText();
  // What the game wrote it must read, and write the same way again.
  UserInfo again = UserInfo::FromJsonText(written);
  if (again.ToJsonText() != written) __builtin_trap();
  return 0;
}
