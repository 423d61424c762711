#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "services/ChatData.h"
#include "services/MailResult.h"

// What the meta screens show in their pictures and benchmarks: mails of
// every kind of item, chat lines of both kinds, and a stage-ranking reply
// whose entries carry troops.
class MetaSamples {
 public:
  static std::vector<MailResult> Mails(int count);
  // Five lines; repeated for longer lists.
  static std::vector<ChatData> Chat();
  static nlohmann::json RankingReply(int count);
};
