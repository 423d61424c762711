/*
 * Unwraps the mail under "result" and leaves the checks on its fields to MailResult, whose refusal
 * is passed on as none.
 */
#include "services/MailData.h"

#include "services/ReplyValue.h"

std::optional<MailData> MailData::FromJson(const nlohmann::json& data) {
  const nlohmann::json* mail = ReplyValue::Find(data, "result");
  if (!mail) return std::nullopt;
  std::optional<MailResult> result = MailResult::FromJson(*mail);
  if (!result) return std::nullopt;
  MailData out;
  out.result = *result;
  return out;
}
