/*
 * Turns the mail box's JSON replies into typed results. The two list readers fail as a whole, with
 * a message in error, only when the reply is not an array; an entry that cannot be read is logged
 * with its index and skipped. An empty array is thus a success with an empty list.
 */
#include "services/MailReply.h"

#include "engine/Log.h"
#include "services/ReplyValue.h"

std::optional<std::vector<MailResult>> MailReply::List(const nlohmann::json& reply,
                                                       std::string& error) {
  if (!reply.is_array()) {
    error = "the mail list is not a list";
    return std::nullopt;
  }
  std::vector<MailResult> mails;
  for (size_t i = 0; i < reply.size(); ++i) {
    // Anything but an object becomes none here, so it takes the same log-and-skip path as a mail
    // with bad fields.
    std::optional<MailResult> mail =
        reply[i].is_object() ? MailResult::FromJson(reply[i]) : std::nullopt;
    if (mail)
      mails.push_back(std::move(*mail));
    else
      engine::Log::Error("mail list: entry " + std::to_string(i) + " cannot be read; left out");
  }
  return mails;
}

bool MailReply::ReceivedOne(const nlohmann::json& reply) {
  const nlohmann::json* first = ReplyValue::First(reply);
  if (!first) return false;
  // A missing or unreadable "result" becomes empty text, which is not "OK", so it counts as not
  // received.
  return ReplyValue::Text(ReplyValue::Find(*first, "result")).value_or("") == "OK";
}

std::optional<std::vector<InventoryItemInfo>> MailReply::ReceivedAll(const nlohmann::json& reply,
                                                                     std::string& error) {
  if (!reply.is_array()) {
    error = "the receive-all reply is not a list";
    return std::nullopt;
  }
  std::vector<InventoryItemInfo> items;
  for (size_t i = 0; i < reply.size(); ++i) {
    const nlohmann::json& entry = reply[i];
    std::optional<int> item =
        entry.is_object() ? ReplyValue::Int(ReplyValue::Find(entry, "item_id")) : std::nullopt;
    // The count is read as text and parsed as a BigInteger, so an amount too large for an int is
    // kept exactly.
    std::optional<std::string> text =
        entry.is_object() ? ReplyValue::Text(ReplyValue::Find(entry, "count")) : std::nullopt;
    BigInteger count;
    if (!item || !text || !BigInteger::TryParse(*text, count)) {
      // The back end has marked it received; say so loudly, it is not granted.
      engine::Log::Error("receive-all: entry " + std::to_string(i) +
                         " cannot be read; not granted: " + entry.dump());
      continue;
    }
    items.emplace_back(*item, count);
  }
  return items;
}
