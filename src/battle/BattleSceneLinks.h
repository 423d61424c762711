#pragma once

class BattleManager;

// Links a battle to the frame's screens while its scene runs: the battle is installed for the
// rules, the popup manager's connection watchdog stops its routines, and the top bar's
// automatic-play button switches it. The battle fields link their battle when they set it up
// and unlink it before it goes; a battle of the next scene may have linked itself already, so
// unlinking takes the stop and the switch away only from the battle they still reach.
class BattleSceneLinks {
 public:
  static void Link(BattleManager& battle);
  static void Unlink(BattleManager& battle);
};
