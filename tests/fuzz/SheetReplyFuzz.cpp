// Fuzz target: the table tooling's readers of the sheet service's replies.
// The first byte picks the reader (the reply envelope, the folder listing,
// a table with or without its row classes), the rest is the reply's text.
// A bad reply may only be refused, never crash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "QuadraSheetParser.h"
#include "SheetReplies.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      if (std::optional<nlohmann::ordered_json> json = sheets::SheetReplies::Object(text))
        sheets::SheetReplies::EnvelopeToJson(sheets::SheetReplies::Envelope(*json));
      break;
    case 1:
      if (std::optional<nlohmann::ordered_json> json = sheets::SheetReplies::Object(text))
        sheets::SheetReplies::FolderToJson(sheets::SheetReplies::Folder(*json));
      break;
    default:
      try {
        Tabrel::QX::QuadraSheetParser::Parse(text, data[0] % 4 == 3);
      } catch (const std::runtime_error&) {
      }
      break;
  }
  return 0;
}
