/*
 * Points eight neighbour roles at one shared object that keeps no state.
 */
#include "player/DiscardedCalls.h"

NeighbourServices::StandIns DiscardedCalls::StandIns() {
  // Static, because the returned pointers must outlive this call.
  static DiscardedCalls discarded;
  NeighbourServices::StandIns standIns;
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
