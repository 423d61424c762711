#include "player/NeighbourServices.h"

#include "engine/Loop.h"
#include "player/RecordedCalls.h"
#include "player/RecordedRuleCalls.h"

namespace {

struct InstalledNeighbours {
  IRecordUploader* uploader = nullptr;
  IEconomyLog* economyLog = nullptr;
  IQuestReporter* quests = nullptr;
  IPlayerScreens* screens = nullptr;
  IFrameScreens* frame = nullptr;
  IRulesBattle* battle = nullptr;
  IRulesScreens* ruleScreens = nullptr;
  IFunnelLog* funnelLog = nullptr;
  IBattleHost* battleHost = nullptr;
  IBattleBackEnd* battleBackEnd = nullptr;
  IPopupGate* popupGate = nullptr;
  IStageBattleGate* stageBattleGate = nullptr;
};

InstalledNeighbours& Neighbours() {
  static InstalledNeighbours state;
  static const bool hooked =
      (engine::Loop::AddResetHook([] { state = InstalledNeighbours(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

IRecordUploader& NeighbourServices::uploader() {
  return Neighbours().uploader ? *Neighbours().uploader : RecordedCalls::Instance();
}
IEconomyLog& NeighbourServices::economyLog() {
  return Neighbours().economyLog ? *Neighbours().economyLog : RecordedCalls::Instance();
}
IQuestReporter& NeighbourServices::quests() {
  return Neighbours().quests ? *Neighbours().quests : RecordedCalls::Instance();
}
IPlayerScreens& NeighbourServices::screens() {
  return Neighbours().screens ? *Neighbours().screens : RecordedCalls::Instance();
}
IFrameScreens& NeighbourServices::frame() {
  return Neighbours().frame ? *Neighbours().frame : RecordedCalls::Instance();
}
IRulesBattle& NeighbourServices::battle() {
  return Neighbours().battle ? *Neighbours().battle : RecordedRuleCalls::Instance();
}
IRulesScreens& NeighbourServices::ruleScreens() {
  return Neighbours().ruleScreens ? *Neighbours().ruleScreens : RecordedRuleCalls::Instance();
}
IFunnelLog& NeighbourServices::funnelLog() {
  return Neighbours().funnelLog ? *Neighbours().funnelLog : RecordedRuleCalls::Instance();
}

void NeighbourServices::SetUploader(IRecordUploader* service) {
  Neighbours().uploader = service;
}
void NeighbourServices::SetEconomyLog(IEconomyLog* service) {
  Neighbours().economyLog = service;
}
void NeighbourServices::SetQuests(IQuestReporter* service) {
  Neighbours().quests = service;
}
void NeighbourServices::SetScreens(IPlayerScreens* service) {
  Neighbours().screens = service;
}
void NeighbourServices::SetFrame(IFrameScreens* service) {
  Neighbours().frame = service;
}
void NeighbourServices::SetBattle(IRulesBattle* service) {
  Neighbours().battle = service;
}
void NeighbourServices::SetRuleScreens(IRulesScreens* service) {
  Neighbours().ruleScreens = service;
}
void NeighbourServices::SetFunnelLog(IFunnelLog* service) {
  Neighbours().funnelLog = service;
}

IBattleHost* NeighbourServices::battleHost() {
  return Neighbours().battleHost;
}
IBattleBackEnd* NeighbourServices::battleBackEnd() {
  return Neighbours().battleBackEnd;
}
IPopupGate* NeighbourServices::popupGate() {
  return Neighbours().popupGate;
}
IStageBattleGate* NeighbourServices::stageBattleGate() {
  return Neighbours().stageBattleGate;
}
void NeighbourServices::SetBattleHost(IBattleHost* service) {
  Neighbours().battleHost = service;
}
void NeighbourServices::SetBattleBackEnd(IBattleBackEnd* service) {
  Neighbours().battleBackEnd = service;
}
void NeighbourServices::SetPopupGate(IPopupGate* service) {
  Neighbours().popupGate = service;
}
void NeighbourServices::SetStageBattleGate(IStageBattleGate* gate) {
  Neighbours().stageBattleGate = gate;
}
