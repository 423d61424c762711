#pragma once

// What the popup gate reads of the stage battle: whether its boss fight runs
// and the game time until which popups stay banned after a boss or a lost
// stage. The stage battle installs it in the neighbour services, where the
// input manager reads it; with no stage battle there is no boss fight and no ban.
class IStageBattleGate {
 public:
  virtual ~IStageBattleGate() = default;
  virtual bool IsBoss() const = 0;
  virtual float BossBannedTime() const = 0;
};
