#pragma once

#include "player/IEconomyLog.h"
#include "player/IFrameScreens.h"
#include "player/IFunnelLog.h"
#include "player/IPlayerScreens.h"
#include "player/IQuestReporter.h"
#include "player/IRecordUploader.h"
#include "player/IRulesBattle.h"
#include "player/IRulesScreens.h"

class IBattleBackEnd;
class IBattleHost;
class IPopupGate;
class IStageBattleGate;

// Where the player record, the system manager and the stat, quest and unlock
// managers reach the subsystems built on top of them (back-end client, quest
// manager, screens, stage battle). Each neighbour installs itself when it
// exists. A call while none is installed goes to the stand-in set for it
// (tests put recording doubles there); with none, it is reported as unwired
// (MissingNeighbour) and does nothing. Installed pointers are not owned and
// are cleared at engine reset; stand-ins outlive it.
class NeighbourServices {
 public:
  static IRecordUploader& uploader();
  static IEconomyLog& economyLog();
  static IQuestReporter& quests();
  static IPlayerScreens& screens();
  static IFrameScreens& frame();
  static IRulesBattle& battle();
  static IRulesScreens& ruleScreens();
  static IFunnelLog& funnelLog();

  // Null takes the installed one away.
  static void SetUploader(IRecordUploader* service);
  static void SetEconomyLog(IEconomyLog* service);
  static void SetQuests(IQuestReporter* service);
  static void SetScreens(IPlayerScreens* service);
  static void SetFrame(IFrameScreens* service);
  static void SetBattle(IRulesBattle* service);
  static void SetRuleScreens(IRulesScreens* service);
  static void SetFunnelLog(IFunnelLog* service);

  // What calls reach while nothing is installed; each null member reports instead.
  struct StandIns {
    IRecordUploader* uploader = nullptr;
    IEconomyLog* economyLog = nullptr;
    IQuestReporter* quests = nullptr;
    IPlayerScreens* screens = nullptr;
    IFrameScreens* frame = nullptr;
    IRulesBattle* battle = nullptr;
    IRulesScreens* ruleScreens = nullptr;
    IFunnelLog* funnelLog = nullptr;
  };
  static StandIns& standIns();
  // Every stand-in set to one that takes the calls without effect or report: chosen on purpose
  // while a record is grown offline (the sample record, before any screen, log or back end
  // exists), never a fallback.
  static StandIns DiscardingStandIns();
  // What the battle rules ask of the application, the back end and the input gate; these have
  // no stand-in: null means there is none, and the battle does without.
  static IBattleHost* battleHost();
  static IBattleBackEnd* battleBackEnd();
  static IPopupGate* popupGate();
  // The stage battle, as the popup gate reads it.
  static IStageBattleGate* stageBattleGate();
  static void SetBattleHost(IBattleHost* service);
  static void SetBattleBackEnd(IBattleBackEnd* service);
  static void SetPopupGate(IPopupGate* service);
  static void SetStageBattleGate(IStageBattleGate* gate);
};
