/*
 * Keeps the three neighbour pointers in one static Installed and answers with the
 * RecordedRuleCalls instance where a pointer is null. The choice is made anew at each call, so a
 * reference should not be kept across a Set call or an engine reset.
 */
#include "player/RuleServices.h"

#include "engine/Loop.h"
#include "player/RecordedRuleCalls.h"

namespace {

struct Installed {
  IRulesBattle* battle = nullptr;
  IRulesScreens* screens = nullptr;
  IFunnelLog* funnelLog = nullptr;
};

Installed& State() {
  static Installed state;
  // The first State() call registers the reset hook; being static, the flag keeps later calls from
  // adding it again.
  static const bool hooked = (engine::Loop::AddResetHook([] { state = Installed(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

IRulesBattle& RuleServices::battle() {
  return State().battle ? *State().battle : RecordedRuleCalls::Instance();
}
IRulesScreens& RuleServices::screens() {
  return State().screens ? *State().screens : RecordedRuleCalls::Instance();
}
IFunnelLog& RuleServices::funnelLog() {
  return State().funnelLog ? *State().funnelLog : RecordedRuleCalls::Instance();
}

void RuleServices::SetBattle(IRulesBattle* service) {
  State().battle = service;
}
void RuleServices::SetScreens(IRulesScreens* service) {
  State().screens = service;
}
void RuleServices::SetFunnelLog(IFunnelLog* service) {
  State().funnelLog = service;
}
