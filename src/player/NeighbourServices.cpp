#include "player/NeighbourServices.h"

#include <nlohmann/json.hpp>

#include "engine/Loop.h"
#include "player/MissingNeighbour.h"

namespace {

// Behind every neighbour nobody installed: the call has no effect (callbacks are never run) and
// is reported by name, unless this is the quiet one a record grown offline chose on purpose.
class UnwiredNeighbours : public IRecordUploader,
                          public IEconomyLog,
                          public IQuestReporter,
                          public IPlayerScreens,
                          public IFrameScreens,
                          public IRulesBattle,
                          public IRulesScreens,
                          public IFunnelLog {
 public:
  // The flag is fixed for the object's life, so the reporting and the quiet behaviour need two
  // separate objects: one in Unwired, one in DiscardingStandIns.
  explicit UnwiredNeighbours(bool quiet) : quiet_(quiet) {}

  // Both callbacks are dropped, so a caller that continues its work in one of them does not get
  // any further.
  void SaveUserData(const std::string&, std::function<void()>, std::function<void()>) override {
    Report("IRecordUploader.SaveUserData");
  }
  void LogDiaData(nlohmann::ordered_json) override { Report("IEconomyLog.LogDiaData"); }
  void LogPearlData(nlohmann::ordered_json) override { Report("IEconomyLog.LogPearlData"); }
  void LogScrollData(nlohmann::ordered_json) override { Report("IEconomyLog.LogScrollData"); }
  void LogDiaGet(const BigInteger&) override { Report("IEconomyLog.LogDiaGet"); }
  void SetQuestData(E_Quest, int) override { Report("IQuestReporter.SetQuestData"); }
  void RefreshTopBar() override { Report("IPlayerScreens.RefreshTopBar"); }
  void RefreshExp(int) override { Report("IPlayerScreens.RefreshExp"); }
  void RefreshAdBuff() override { Report("IPlayerScreens.RefreshAdBuff"); }
  void ShowLevelUp(int, int, const std::vector<InventoryItemInfo>&) override {
    Report("IPlayerScreens.ShowLevelUp");
  }
  void OpenSkillSlot(int) override { Report("IPlayerScreens.OpenSkillSlot"); }
  void ShowConnectionQuestion(std::function<void()>, std::function<void()>) override {
    Report("IFrameScreens.ShowConnectionQuestion");
  }
  void ShowNetworkSpinner() override { Report("IFrameScreens.ShowNetworkSpinner"); }
  void StopStageBattleRoutines() override { Report("IFrameScreens.StopStageBattleRoutines"); }
  void RefreshStatus() override { Report("IRulesBattle.RefreshStatus"); }
  void RefreshLeaderSkillPanel() override { Report("IRulesBattle.RefreshLeaderSkillPanel"); }
  void RefreshBossIconLock() override { Report("IRulesBattle.RefreshBossIconLock"); }
  void SetTutorial() override { Report("IRulesScreens.SetTutorial"); }
  void RefreshMainQuest() override { Report("IRulesScreens.RefreshMainQuest"); }
  void HideMainQuest() override { Report("IRulesScreens.HideMainQuest"); }
  void RefreshQuestPopup() override { Report("IRulesScreens.RefreshQuestPopup"); }
  void ShowQuestPopup() override { Report("IRulesScreens.ShowQuestPopup"); }
  void ShowReward(const std::vector<InventoryItemInfo>&, int) override {
    Report("IRulesScreens.ShowReward");
  }
  void CloseBuffBox() override { Report("IRulesScreens.CloseBuffBox"); }
  void SetIconAvailable(const std::string&, bool) override {
    Report("IRulesScreens.SetIconAvailable");
  }
  void LogNewUserEvent(int, const std::string&) override { Report("IFunnelLog.LogNewUserEvent"); }

 private:
  // The name holds interface and method, so MissingNeighbour counts and logs each method
  // separately: a missing screen can give one error for RefreshExp and another for RefreshTopBar.
  void Report(const char* what) const {
    if (!quiet_) MissingNeighbour::Report(what);
  }
  bool quiet_;
};

// One static object serves all eight interfaces, so the reference Reach returns stays valid after
// the call.
UnwiredNeighbours& Unwired() {
  static UnwiredNeighbours unwired(false);
  return unwired;
}

// Reuses the StandIns struct as the store for installed neighbours, which lets Reach apply one
// member pointer to both stores. A new neighbour therefore needs its field just once, in StandIns.
NeighbourServices::StandIns& InstalledNeighbours() {
  static NeighbourServices::StandIns state;
  // A static initialiser runs once, so the hook is added on first use and not again on later
  // calls. The comma expression only gives the bool a value. The hook assigns a fresh struct,
  // which nulls the pointers without deleting what they point to.
  static const bool hooked =
      (engine::Loop::AddResetHook([] { state = NeighbourServices::StandIns(); }), true);
  (void)hooked;
  return state;
}

// The installed neighbour, else the stand-in, else the reporter.
template <class I>
I& Reach(I* NeighbourServices::StandIns::*member) {
  if (I* installed = InstalledNeighbours().*member) return *installed;
  if (I* standIn = NeighbourServices::standIns().*member) return *standIn;
  // UnwiredNeighbours derives from each interface Reach is used with, so this converts to I&; an
  // interface it did not implement would fail to compile here.
  return Unwired();
}

}  // namespace

// Returned by reference so that callers can set single members or replace the whole struct; what
// they put here is not owned and has to outlive its use.
NeighbourServices::StandIns& NeighbourServices::standIns() {
  static StandIns standIns;
  return standIns;
}

NeighbourServices::StandIns NeighbourServices::DiscardingStandIns() {
  // Static because the returned struct holds plain pointers to it, which must stay valid after
  // this function returns.
  static UnwiredNeighbours discarded(true);
  StandIns standIns;
  standIns.uploader = &discarded;
  standIns.economyLog = &discarded;
  standIns.quests = &discarded;
  standIns.screens = &discarded;
  standIns.frame = &discarded;
  standIns.battle = &discarded;
  standIns.ruleScreens = &discarded;
  standIns.funnelLog = &discarded;
  return standIns;
}

// The target is looked up anew on each call. A reference kept across an install, a removal or a
// reset can point at the former target, so callers do better to ask again each time.
IRecordUploader& NeighbourServices::uploader() { return Reach(&StandIns::uploader); }
IEconomyLog& NeighbourServices::economyLog() { return Reach(&StandIns::economyLog); }
IQuestReporter& NeighbourServices::quests() { return Reach(&StandIns::quests); }
IPlayerScreens& NeighbourServices::screens() { return Reach(&StandIns::screens); }
IFrameScreens& NeighbourServices::frame() { return Reach(&StandIns::frame); }
IRulesBattle& NeighbourServices::battle() { return Reach(&StandIns::battle); }
IRulesScreens& NeighbourServices::ruleScreens() { return Reach(&StandIns::ruleScreens); }
IFunnelLog& NeighbourServices::funnelLog() { return Reach(&StandIns::funnelLog); }

// Setting replaces the earlier pointer, and the last one set is used. An object that is destroyed
// before the next reset has to be taken away with null first, or Reach would return a dangling
// reference.
void NeighbourServices::SetUploader(IRecordUploader* service) {
  InstalledNeighbours().uploader = service;
}
void NeighbourServices::SetEconomyLog(IEconomyLog* service) {
  InstalledNeighbours().economyLog = service;
}
void NeighbourServices::SetQuests(IQuestReporter* service) {
  InstalledNeighbours().quests = service;
}
void NeighbourServices::SetScreens(IPlayerScreens* service) {
  InstalledNeighbours().screens = service;
}
void NeighbourServices::SetFrame(IFrameScreens* service) {
  InstalledNeighbours().frame = service;
}
void NeighbourServices::SetBattle(IRulesBattle* service) {
  InstalledNeighbours().battle = service;
}
void NeighbourServices::SetRuleScreens(IRulesScreens* service) {
  InstalledNeighbours().ruleScreens = service;
}
void NeighbourServices::SetFunnelLog(IFunnelLog* service) {
  InstalledNeighbours().funnelLog = service;
}

namespace {

// What the battle rules ask of the application, the back end and the input gate: no stand-in.
struct BattleNeighbours {
  IBattleHost* battleHost = nullptr;
  IBattleBackEnd* battleBackEnd = nullptr;
  IPopupGate* popupGate = nullptr;
  IStageBattleGate* stageBattleGate = nullptr;
};

// Holds the four pointers that bypass Reach, and is distinct from battle(), which returns the
// IRulesBattle neighbour. It has a reset hook of its own, since the hook above clears just the
// StandIns store.
BattleNeighbours& Battle() {
  static BattleNeighbours state;
  static const bool hooked = (engine::Loop::AddResetHook([] { state = BattleNeighbours(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

// A missing one is not reported to MissingNeighbour, unlike the reference accessors above; null is
// an ordinary answer here.
IBattleHost* NeighbourServices::battleHost() { return Battle().battleHost; }
IBattleBackEnd* NeighbourServices::battleBackEnd() { return Battle().battleBackEnd; }
IPopupGate* NeighbourServices::popupGate() { return Battle().popupGate; }
IStageBattleGate* NeighbourServices::stageBattleGate() { return Battle().stageBattleGate; }
void NeighbourServices::SetBattleHost(IBattleHost* service) { Battle().battleHost = service; }
void NeighbourServices::SetBattleBackEnd(IBattleBackEnd* service) {
  Battle().battleBackEnd = service;
}
void NeighbourServices::SetPopupGate(IPopupGate* service) { Battle().popupGate = service; }
void NeighbourServices::SetStageBattleGate(IStageBattleGate* gate) {
  Battle().stageBattleGate = gate;
}
