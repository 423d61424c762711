/*
 * Runs chat channels whose messages live both in the chat_messages table and in memory. Publish
 * and Subscribe get a channel through Open, which loads its history from the table on first use.
 * Publish writes the table first, then updates the memory and pushes to subscribers. The class
 * puts no lock of its own around channels_, so its methods must not run at the same time.
 */
#include "backend/ChatChannels.h"

#include <algorithm>

#include "backend/Arguments.h"
#include "backend/ServiceError.h"

namespace backend {

ChatChannels::ChatChannels(Storage& storage, std::size_t historySize,
                           std::size_t subscriptionCapacity)
    : storage_(storage), historySize_(historySize), subscriptionCapacity_(subscriptionCapacity) {}

// Accepts the prefix with one to four digits: "orvendel1" passes, "orvendel" and "orvendel12345"
// do not. This also bounds how many entries channels_ can gain.
bool ChatChannels::IsChannel(const std::string& name) {
  static const std::string kPrefix = "orvendel";
  // The channel of the game's bare chat for trying chat by hand.
  if (name == "Channel 001") return true;
  if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + 4) return false;
  if (name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  return std::all_of(name.begin() + kPrefix.size(), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

void ChatChannels::LoadHistory(const std::string& name, Channel& channel) {
  std::vector<SqlRow> rows;
  storage_.Read([&](SqlTransaction& tx) {
    // Descending order with a limit picks the newest rows; the reverse loop below then puts them
    // oldest first.
    rows = tx.Query(
        "SELECT seq, message FROM chat_messages WHERE channel = ? ORDER BY seq DESC LIMIT ?",
        {name, static_cast<std::int64_t>(historySize_)});
  });
  channel.history.clear();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    channel.history.push_back({"message", (*row)[1].text(), (*row)[0].integer()});
  }
  // Never moves the number back: with nextSeq at 8 and the newest remaining row at 5, max(8, 6)
  // keeps 8, so numbers of erased messages are not given out again.
  if (!rows.empty()) channel.nextSeq = std::max(channel.nextSeq, rows[0][0].integer() + 1);
}

ChatChannels::Channel& ChatChannels::Open(const std::string& name) {
  auto found = channels_.find(name);
  if (found != channels_.end()) return found->second;
  Channel& channel = channels_[name];
  LoadHistory(name, channel);
  return channel;
}

nlohmann::json ChatChannels::Publish(const std::string& uid, const std::string& channelName,
                                     const nlohmann::json& message, std::int64_t now) {
  if (!IsChannel(channelName)) {
    throw ServiceError::NotFound("no chat channel \"" + channelName + "\"");
  }
  // The message is checked in full before the channel is opened, so a bad one changes nothing.
  // Only "msg" is required.
  Arguments args(message, "chat message");
  nlohmann::ordered_json stamped;
  stamped["uid"] = uid;
  stamped["name"] = args.OptionalText("name", 64).value_or("");
  stamped["rank"] = args.OptionalInteger("rank", 0, INT32_MAX).value_or(0);
  stamped["face_path"] = args.OptionalText("face_path", 128).value_or("");
  stamped["msg"] = args.Text("msg", 1024);
  std::string text = stamped.dump();

  Channel& channel = Open(channelName);
  std::int64_t seq = channel.nextSeq;
  storage_.Transact([&](SqlTransaction& tx) {
    tx.Execute(
        "INSERT INTO chat_messages(channel, seq, uid, message, created) VALUES(?, ?, ?, ?, ?)",
        {channelName, seq, uid, text, now});
    // Trims in the same transaction as the insert: with a history of 48, storing number 49 deletes
    // number 1 and leaves 2 to 49.
    tx.Execute("DELETE FROM chat_messages WHERE channel = ? AND seq <= ?",
               {channelName, seq - static_cast<std::int64_t>(historySize_)});
  });
  // Reached only if the transaction did not throw, so a message that failed to store uses up no
  // number and reaches no subscriber.
  channel.nextSeq = seq + 1;
  StreamEvent event{"message", text, seq};
  channel.history.push_back(event);
  while (channel.history.size() > historySize_) channel.history.pop_front();
  // Delivers and prunes in one pass: a subscriber that is gone, or whose Push returns false, is
  // dropped.
  std::erase_if(channel.subscribers, [&](const std::weak_ptr<Subscription>& weak) {
    std::shared_ptr<Subscription> live = weak.lock();
    return !live || !live->Push(event);
  });
  return {{"seq", seq}, {"message", nlohmann::json::parse(text)}};
}

std::shared_ptr<Subscription> ChatChannels::Subscribe(const std::string& channelName) {
  if (!IsChannel(channelName)) {
    throw ServiceError::NotFound("no chat channel \"" + channelName + "\"");
  }
  Channel& channel = Open(channelName);
  // The capacity is raised if needed so the whole replay fits with room for one more: a capacity
  // of 10 with a history of 48 becomes 49.
  auto events = std::make_shared<Subscription>(std::max(subscriptionCapacity_, historySize_ + 1));
  for (const StreamEvent& event : channel.history) events->Push(event);
  std::erase_if(channel.subscribers, [](const std::weak_ptr<Subscription>& weak) {
    std::shared_ptr<Subscription> live = weak.lock();
    return !live || live->closed();
  });
  // Joins the list after the replay, so older messages come before new ones. The list holds a weak
  // pointer, so the caller must keep the returned one for the subscription to live.
  channel.subscribers.push_back(events);
  return events;
}

// Reloads every open channel from the table, so the transaction that ran Erase must be committed
// first.
void ChatChannels::Forget(const std::string& uid) {
  for (auto& [name, channel] : channels_) LoadHistory(name, channel);
}

void ChatChannels::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM chat_messages WHERE uid = ?", {uid});
}

// Ends the current subscriptions but keeps the channels with their histories and numbering.
void ChatChannels::CloseAll() {
  for (auto& [name, channel] : channels_) {
    for (auto& weak : channel.subscribers) {
      if (std::shared_ptr<Subscription> live = weak.lock()) live->Close();
    }
    channel.subscribers.clear();
  }
}

}  // namespace backend
