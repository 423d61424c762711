/*
 * Gathers where the player stands from the live managers, turns it into ordered JSON and writes
 * that to disk. ReadRecord and ReadBattle copy what exists when they are called and leave the
 * defaults for the rest, so both come before ToJson. ToJson puts each counter group at the top
 * level after the fixed fields, where a group named like a field would replace it. Write
 * serialises through ToJson.
 */
#include "autoplay/AutoPlayReport.h"

#include <cmath>
#include <fstream>
#include <system_error>
#include <filesystem>

#include "autoplay/AutoPlayCounters.h"
#include "battle/views/stage/StageBattleField.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"

namespace {

// Gives 0 when there is no records manager, no record or no main quest, so callers need no test of
// their own.
int MainQuestStep() {
  UserInfoManager* records = UserInfoManager::Instance();
  const UserInfo* record = records ? records->userInfo() : nullptr;
  return record && record->quest.mainQuest ? record->quest.mainQuest->idx : 0;
}

}  // namespace

void AutoPlayReport::ReadRecord() {
  UserInfoManager* records = UserInfoManager::Instance();
  UserInfo::User* user = UserInfoManager::user();
  if (!records || !user) return;
  slot = records->nowServer;
  nickname = user->displayName.value_or("");
  level = user->nowLevel;
  gold = user->goldCount.ToString();
  diamonds = user->diaCount.ToString();
  highestStage = user->highestStage;
  mainQuestStep = MainQuestStep();
}

// The three sources are tested separately, so experience and attack power are still filled when
// there is no stage battle field.
void AutoPlayReport::ReadBattle() {
  if (StageBattleField* field = StageBattleField::Instance()) {
    const StageBattle::Report& battle = field->battle().report;
    stagesCleared = battle.stagesCleared;
    failures = battle.failures;
    kills = battle.kills;
  }
  if (UserInfo::User* user = UserInfoManager::user()) exp = user->totalExp.ToString();
  if (StatusManager::Exists()) attackPower = StatusManager::Instance()->nowAttackPowerReal.ToString();
}

// Without a loaded record the entry keeps its zeros but is still returned, so the list has no
// gaps.
AutoPlayReport::Minute AutoPlayReport::Sample(int minute) {
  Minute entry;
  entry.minute = minute;
  if (UserInfo::User* user = UserInfoManager::user()) {
    entry.stage = user->highestStage;
    entry.level = user->nowLevel;
    entry.mainQuestStep = MainQuestStep();
    entry.gold = user->goldCount.ToString();
  }
  if (StatusManager::Exists())
    entry.attackPower = StatusManager::Instance()->nowAttackPowerReal.ToString();
  return entry;
}

nlohmann::ordered_json AutoPlayReport::ToJson() const {
  nlohmann::ordered_json out;
  out["scene"] = scene;
  out["slot"] = slot;
  out["nickname"] = nickname;
  out["level"] = level;
  out["gold"] = gold;
  out["diamonds"] = diamonds;
  out["highestStage"] = highestStage;
  out["mainQuestStep"] = mainQuestStep;
  out["frames"] = frames;
  // Milliseconds are enough, and hide the sum of many float steps.
  out["gameSeconds"] = std::round(gameSeconds * 1000) / 1000;
  // Rounds to the nearest millisecond: 12.34567 becomes 12345.67, then 12346, then 12.346.
  out["wallSeconds"] = std::round(wallSeconds * 1000) / 1000;
  out["screens"] = screens;
  out["stagesCleared"] = stagesCleared;
  out["failures"] = failures;
  out["kills"] = kills;
  out["exp"] = exp;
  out["attackPower"] = attackPower;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Minute& m : minutes)
    list.push_back({{"minute", m.minute},
                    {"stage", m.stage},
                    {"level", m.level},
                    {"mainQuestStep", m.mainQuestStep},
                    {"gold", m.gold},
                    {"attackPower", m.attackPower}});
  out["minutes"] = list;
  // What the feature tasks counted: actions, bought, modes.
  for (const auto& [group, counts] : AutoPlayCounters::All().items()) out[group] = counts;
  return out;
}

bool AutoPlayReport::Write(const std::string& path, std::string& error) const {
  namespace fs = std::filesystem;
  fs::path target(path);
  fs::path temporary = target;
  // The temporary file sits beside the target, so the rename stays in one directory and the old
  // report remains until the new one is complete.
  temporary += ".tmp";
  {
    // The inner scope closes the file before the rename, which some systems refuse while a file is
    // open.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << ToJson().dump(2) << "\n";
    // Flushing here brings a write error, such as a full disk, into the stream state tested next;
    // the destructor would not report it.
    file.flush();
    if (!file) {
      error = "the report could not be written to " + temporary.string();
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) {
    // The message is built first because the remove below reuses ec and would overwrite the
    // reason.
    error = "the report could not be moved to " + path + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}
