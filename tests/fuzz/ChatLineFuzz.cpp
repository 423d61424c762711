// Fuzz target: the chat line reader. A line that reads must write a line
// that reads to the same message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "services/ChatData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<ChatData> line = ChatData::FromJson(text);
  if (!line) return 0;
  std::optional<ChatData> again = ChatData::FromJson(line->ToJson());
  if (!again || again->uid != line->uid || again->name != line->name ||
      again->rank != line->rank || again->face_path != line->face_path || again->msg != line->msg)
    __builtin_trap();
  return 0;
}
