/*
 * Builds a mail from one JSON map, all or nothing: the fields are first read into optionals, and
 * the result is filled only once each of them is known to be there.
 */
#include "services/MailResult.h"

#include "services/ReplyValue.h"

std::optional<MailResult> MailResult::FromJson(const nlohmann::json& mail) {
  std::optional<std::string> idx = ReplyValue::Text(ReplyValue::Find(mail, "idx"));
  std::optional<int> item = ReplyValue::Int(ReplyValue::Find(mail, "item_id"));
  std::optional<std::string> countText = ReplyValue::Text(ReplyValue::Find(mail, "count"));
  BigInteger count;
  // The test for a missing text has to come first, since the parse dereferences it. TryParse
  // writes the number into count.
  if (!countText || !BigInteger::TryParse(*countText, count)) return std::nullopt;
  std::optional<std::string> message = ReplyValue::Text(ReplyValue::Find(mail, "message"));
  std::optional<float> remaining = ReplyValue::Float(ReplyValue::Find(mail, "remaining_time"));
  if (!idx || !item || !message || !remaining) return std::nullopt;
  MailResult result;
  result.idx = *idx;
  result.item_id = static_cast<E_InventoryItem>(*item);
  result.count = count;
  result.message = *message;
  result.remaining_time = *remaining;
  return result;
}
