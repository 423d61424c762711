#include "player/NeighbourServices.h"

#include "engine/Loop.h"
#include "player/RecordedCalls.h"
#include "player/RecordedRuleCalls.h"

namespace {

struct Installed {
  IRecordUploader* uploader = nullptr;
  IEconomyLog* economyLog = nullptr;
  IQuestReporter* quests = nullptr;
  IPlayerScreens* screens = nullptr;
  IFrameScreens* frame = nullptr;
  IRulesBattle* battle = nullptr;
  IRulesScreens* ruleScreens = nullptr;
  IFunnelLog* funnelLog = nullptr;
};

Installed& State() {
  static Installed state;
  static const bool hooked = (engine::Loop::AddResetHook([] { state = Installed(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

IRecordUploader& NeighbourServices::uploader() {
  return State().uploader ? *State().uploader : RecordedCalls::Instance();
}
IEconomyLog& NeighbourServices::economyLog() {
  return State().economyLog ? *State().economyLog : RecordedCalls::Instance();
}
IQuestReporter& NeighbourServices::quests() {
  return State().quests ? *State().quests : RecordedCalls::Instance();
}
IPlayerScreens& NeighbourServices::screens() {
  return State().screens ? *State().screens : RecordedCalls::Instance();
}
IFrameScreens& NeighbourServices::frame() {
  return State().frame ? *State().frame : RecordedCalls::Instance();
}
IRulesBattle& NeighbourServices::battle() {
  return State().battle ? *State().battle : RecordedRuleCalls::Instance();
}
IRulesScreens& NeighbourServices::ruleScreens() {
  return State().ruleScreens ? *State().ruleScreens : RecordedRuleCalls::Instance();
}
IFunnelLog& NeighbourServices::funnelLog() {
  return State().funnelLog ? *State().funnelLog : RecordedRuleCalls::Instance();
}

void NeighbourServices::SetUploader(IRecordUploader* service) {
  State().uploader = service;
}
void NeighbourServices::SetEconomyLog(IEconomyLog* service) {
  State().economyLog = service;
}
void NeighbourServices::SetQuests(IQuestReporter* service) {
  State().quests = service;
}
void NeighbourServices::SetScreens(IPlayerScreens* service) {
  State().screens = service;
}
void NeighbourServices::SetFrame(IFrameScreens* service) {
  State().frame = service;
}
void NeighbourServices::SetBattle(IRulesBattle* service) {
  State().battle = service;
}
void NeighbourServices::SetRuleScreens(IRulesScreens* service) {
  State().ruleScreens = service;
}
void NeighbourServices::SetFunnelLog(IFunnelLog* service) {
  State().funnelLog = service;
}
