/*
 * Takes the place of the uploader, economy log, quests, screens and frame, and turns each call
 * into a name and a text detail. The calls go into one list in the order they came, which Count
 * and Details search by name. An engine loop reset empties the list, so a test must read it before
 * the next reset.
 */
#include "support/RecordedCalls.h"

#include <nlohmann/json.hpp>

#include "engine/Loop.h"
#include "player/NeighbourServices.h"

RecordedCalls& RecordedCalls::Instance() {
  static RecordedCalls instance;
  // A static initializer runs once, so the hook is added once however often Instance is called;
  // the comma expression only supplies a value.
  static const bool hooked = (engine::Loop::AddResetHook([] { instance.Clear(); }), true);
  (void)hooked;
  NeighbourServices::StandIns& standIns = NeighbourServices::standIns();
  standIns.uploader = &instance;
  standIns.economyLog = &instance;
  standIns.quests = &instance;
  standIns.screens = &instance;
  standIns.frame = &instance;
  return instance;
}

int RecordedCalls::Count(const std::string& name) const {
  int n = 0;
  for (const Call& call : calls_)
    if (call.name == name) ++n;
  return n;
}

std::vector<std::string> RecordedCalls::Details(const std::string& name) const {
  std::vector<std::string> details;
  for (const Call& call : calls_)
    if (call.name == name) details.push_back(call.detail);
  return details;
}

void RecordedCalls::Record(std::string name, std::string detail) {
  calls_.push_back({std::move(name), std::move(detail)});
}

// Neither callback is run, so code waiting for the outcome of a save hears nothing. Only the size
// is recorded, such as "120 bytes".
void RecordedCalls::SaveUserData(const std::string& json, std::function<void()>,
                                 std::function<void()>) {
  Record("SaveUserData", std::to_string(json.size()) + " bytes");
}
void RecordedCalls::LogDiaData(nlohmann::ordered_json record) {
  Record("LogDiaData", record.dump());
}
void RecordedCalls::LogPearlData(nlohmann::ordered_json record) {
  Record("LogPearlData", record.dump());
}
void RecordedCalls::LogScrollData(nlohmann::ordered_json record) {
  Record("LogScrollData", record.dump());
}
void RecordedCalls::LogDiaGet(const BigInteger& count) {
  Record("LogDiaGet", count.ToString());
}
// The kind is recorded as its number, so kind 2 with value 10 reads "2:10".
void RecordedCalls::SetQuestData(E_Quest kind, int value) {
  Record("SetQuestData", std::to_string(static_cast<int>(kind)) + ":" + std::to_string(value));
}
void RecordedCalls::RefreshTopBar() {
  Record("RefreshTopBar");
}
void RecordedCalls::RefreshExp(int value) {
  Record("RefreshExp", std::to_string(value));
}
void RecordedCalls::RefreshAdBuff() {
  Record("RefreshAdBuff");
}
// Levels 3 and 5 without rewards give "3->5"; each reward adds a space and its text.
void RecordedCalls::ShowLevelUp(int oldLevel, int newLevel,
                                const std::vector<InventoryItemInfo>& rewards) {
  std::string detail = std::to_string(oldLevel) + "->" + std::to_string(newLevel);
  for (const InventoryItemInfo& reward : rewards) detail += " " + reward.ToString();
  Record("ShowLevelUp", detail);
}
void RecordedCalls::OpenSkillSlot(int index) {
  Record("OpenSkillSlot", std::to_string(index));
}
// The question is recorded but not answered: neither callback runs.
void RecordedCalls::ShowConnectionQuestion(std::function<void()>, std::function<void()>) {
  Record("ShowConnectionQuestion");
}
void RecordedCalls::ShowNetworkSpinner() {
  Record("ShowNetworkSpinner");
}
void RecordedCalls::StopStageBattleRoutines() {
  Record("StopStageBattleRoutines");
}
