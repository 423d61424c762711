// Fuzz target: the game's readers of what the back end answers. The first
// byte picks the reader, the rest is the reply's body as it came over HTTP
// (or, for the event stream, its bytes as they arrive, cut where the second
// byte says). A reply that is not what was asked for may only be refused,
// with a reason, never crash.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/OutsideJson.h"
#include "engine/Log.h"
#include "services/ChatData.h"
#include "services/EventStreamParser.h"
#include "services/MailReply.h"
#include "services/RankingInfo.h"
#include "services/ReplyValue.h"
#include "services/StageRankingReply.h"

namespace {

enum Reader : std::uint8_t {
  kMailList,
  kMailReceivedOne,
  kMailReceivedAll,
  kStageRanking,
  kRankingUserData,
  kFirstValue,
  kEventStream,
  kReaders
};

void RefusedWithAReason(bool refused, const std::string& error) {
  if (refused && error.empty()) __builtin_trap();
}

void ReadFirstValue(const nlohmann::json& reply) {
  const nlohmann::json* first = ReplyValue::First(reply);
  if (!first || !first->is_object()) return;
  for (const auto& [key, value] : first->items()) {
    const nlohmann::json* found = ReplyValue::Find(*first, key.c_str());
    ReplyValue::Text(found);
    ReplyValue::Int(found);
    ReplyValue::Float(found);
  }
}

void ReadEventStream(const std::string& bytes, std::size_t piece) {
  EventStreamParser parser([](const std::string&, const std::string& data) {
    ChatData::FromJson(data);
    ReadFirstValue(OutsideJson::Parse(data));
  });
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    parser.Feed(bytes.data() + at, std::min(piece, bytes.size() - at));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Reader reader = static_cast<Reader>(data[0] % kReaders);
  std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (reader == kEventStream) {
    ReadEventStream(text, 1 + data[1] % 64);
    return 0;
  }
  if (reader == kRankingUserData) {
    RankingInfo::ParseUserData(text);
    return 0;
  }
  nlohmann::json reply = OutsideJson::Parse(text);
  std::string error;
  switch (reader) {
    case kMailList:
      RefusedWithAReason(!MailReply::List(reply, error), error);
      break;
    case kMailReceivedOne:
      MailReply::ReceivedOne(reply);
      break;
    case kMailReceivedAll:
      RefusedWithAReason(!MailReply::ReceivedAll(reply, error), error);
      break;
    case kStageRanking:
      RefusedWithAReason(!StageRankingReply::Parse(reply, error), error);
      break;
    default:
      ReadFirstValue(reply);
      break;
  }
  return 0;
}
