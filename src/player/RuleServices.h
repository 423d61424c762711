#pragma once

#include "player/IFunnelLog.h"
#include "player/IRulesBattle.h"
#include "player/IRulesScreens.h"

// Where the stat, quest and unlock managers reach the battle, the screens and the back end.
// Each neighbour installs itself when it exists; until then the calls go to RecordedRuleCalls.
// Installed pointers are not owned and are cleared at engine reset.
class RuleServices {
 public:
  static IRulesBattle& battle();
  static IRulesScreens& screens();
  static IFunnelLog& funnelLog();

  // Null puts the stand-in back.
  static void SetBattle(IRulesBattle* service);
  static void SetScreens(IRulesScreens* service);
  static void SetFunnelLog(IFunnelLog* service);
};
