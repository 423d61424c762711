#include "support/RecordedRuleCalls.h"

#include "engine/Loop.h"
#include "player/NeighbourServices.h"

RecordedRuleCalls& RecordedRuleCalls::Instance() {
  static RecordedRuleCalls instance;
  // A static initialiser runs once, so one reset hook is added however often Instance is called.
  // The comma expression gives the static a bool to hold.
  static const bool hooked = (engine::Loop::AddResetHook([] { instance.Clear(); }), true);
  (void)hooked;
  // Set again on every call, so the slots point here even if something has changed them since the
  // last one.
  NeighbourServices::StandIns& standIns = NeighbourServices::standIns();
  standIns.battle = &instance;
  standIns.ruleScreens = &instance;
  standIns.funnelLog = &instance;
  return instance;
}

int RecordedRuleCalls::Count(const std::string& name) const {
  int n = 0;
  for (const Call& call : calls_)
    if (call.name == name) ++n;
  return n;
}

std::vector<std::string> RecordedRuleCalls::Details(const std::string& name) const {
  std::vector<std::string> details;
  for (const Call& call : calls_)
    if (call.name == name) details.push_back(call.detail);
  return details;
}

void RecordedRuleCalls::Record(std::string name, std::string detail) {
  calls_.push_back({std::move(name), std::move(detail)});
}

void RecordedRuleCalls::RefreshStatus() {
  Record("RefreshStatus");
}
void RecordedRuleCalls::RefreshLeaderSkillPanel() {
  Record("RefreshLeaderSkillPanel");
}
void RecordedRuleCalls::RefreshBossIconLock() {
  Record("RefreshBossIconLock");
}
void RecordedRuleCalls::SetTutorial() {
  Record("SetTutorial");
}
void RecordedRuleCalls::RefreshMainQuest() {
  Record("RefreshMainQuest");
}
void RecordedRuleCalls::HideMainQuest() {
  Record("HideMainQuest");
}
void RecordedRuleCalls::RefreshQuestPopup() {
  Record("RefreshQuestPopup");
}
void RecordedRuleCalls::ShowQuestPopup() {
  Record("ShowQuestPopup");
}

void RecordedRuleCalls::ShowReward(const std::vector<InventoryItemInfo>& items, int titleTextIdx) {
  std::string detail;
  // Each item is followed by a space, so an empty list with title 5 gives just "title 5".
  for (const InventoryItemInfo& item : items) detail += item.ToString() + " ";
  Record("ShowReward", detail + "title " + std::to_string(titleTextIdx));
}

void RecordedRuleCalls::CloseBuffBox() {
  Record("CloseBuffBox");
}

void RecordedRuleCalls::SetIconAvailable(const std::string& icon, bool isOn) {
  Record("SetIconAvailable", icon + (isOn ? " on" : " off"));
}

void RecordedRuleCalls::LogNewUserEvent(int step, const std::string& name) {
  Record("LogNewUserEvent", std::to_string(step) + " " + name);
}
