/*
 * Points the popup manager's stopper and the top bar's switch at one battle through callbacks that
 * hold it by reference, so it must outlive them.
 */
#include "battle/BattleSceneLinks.h"

#include "battle/BattleManager.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/PopupManager.h"

namespace {

// The battle the watchdog's stop and the top bar's switch reach now; only compared.
const BattleManager* linkedBattle = nullptr;

}  // namespace

void BattleSceneLinks::Link(BattleManager& battle) {
  battle.Install();
  linkedBattle = &battle;
  PopupManager::SetStageBattleStopper([&battle] { battle.StopBattleRoutines(); });
  Navigation_TopCanvas::neighbours().setAutoBattle = [&battle](bool on) {
    battle.SetAutoBattle(on);
  };
}

void BattleSceneLinks::Unlink(BattleManager& battle) {
  // If A is linked and then B, unlinking A leaves B's callbacks in place.
  if (linkedBattle == &battle) {
    linkedBattle = nullptr;
    PopupManager::SetStageBattleStopper(nullptr);
    Navigation_TopCanvas::neighbours().setAutoBattle = nullptr;
  }
  battle.Uninstall();
}
