#pragma once

// What the frame's bars and dialogs ask of the battle that runs the current scene. The battle
// installs itself when it begins (BattleManager::Install) and goes when it ends.
class IBattleCommands {
 public:
  virtual ~IBattleCommands() = default;
  // The top bar's automatic-play button.
  virtual void SetAutoBattle(bool isOn) = 0;
  // Stops the battle's routines before a quit or a reload.
  virtual void StopBattleRoutines() = 0;
};
