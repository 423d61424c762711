#pragma once

class CardManager;

// What the battle rules read and set of the application around them: the speed factors and
// the cut-in option, the automatic-play switch, the tier battle's hand-over mark for the
// leader-skill cards, and the slot where the battle's card pools are found. The system manager
// implements it; a battle with none runs at normal speed, without cut-ins, on its own switch.
class IBattleHost {
 public:
  virtual ~IBattleHost() = default;
  virtual float TimeMultiplier() const = 0;
  virtual float TimeScale() const = 0;
  virtual bool IsCutinOn() const = 0;
  virtual bool IsAutoBattle() const = 0;
  virtual void SetAutoBattle(bool isOn) = 0;
  // 0 none, 1 after reaching tier 6, 2 after tier 18.
  virtual int AfterTierBattleActivate() const = 0;
  virtual void SetAfterTierBattleActivate(int button) = 0;
  virtual CardManager* RunningCardManager() const = 0;
  virtual void SetRunningCardManager(CardManager* cards) = 0;
};
