#pragma once

#include <filesystem>
#include <string>

class QuestManager;
class UserInfo;
class UserInfoManager;

// The one shared sample record: a player some hours in, so every screen
// shows full. Grown from a new record through the record's own operations
// on the loaded tables: experience and level-ups, currencies, every card of
// the tables owned at levels by grade, equipment of every kind with the best
// weapon and horse equipped, the troop filled, stages cleared, the main
// quest chain claimed to its end (every feature unlocked) and quests ready
// to claim (badges). The same tables give the same record.
class SampleRecord {
 public:
  static constexpr int kSlot = 1;
  static constexpr const char* kNickname = "관운장";

  // Loads or creates slot 1 in the manager's data folder, grows it and
  // saves it. Needs the tables loaded; quest claims go through the quest
  // manager.
  static bool Make(UserInfoManager& records, QuestManager& quests, std::string& error);
  // Grows a new record in place.
  static void Grow(UserInfo& record, QuestManager& quests);

  // Makes a fresh data folder for --sample-record: an unused folder under the
  // temporary folder, or the given one when it does not exist yet or is
  // empty. False (with a message) for a folder that already holds files, so
  // a player's data is never taken over.
  static bool PrepareFolder(const std::filesystem::path* requested, std::filesystem::path& folder,
                            std::string& error);
};
