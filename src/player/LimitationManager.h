#pragma once

#include <vector>

#include "engine/Component.h"

// Turns the current main-quest step into the feature flags: menus and battle modes open one by
// one as the player advances through the main-quest chain, each when the step that teaches it
// becomes current. Flags only ever switch on while the component lives. Readers refuse a
// locked feature with a toast naming the step at which it opens (Gate::step).
class LimitationManager : public engine::Component {
 public:
  // One feature and the main-quest step from which it is open.
  struct Gate {
    bool LimitationManager::*flag;
    int step;
  };

  static LimitationManager* Instance() { return instance_; }

  bool training = false;
  bool boss = false;
  bool troopFormation = false;
  bool levelUp = false;
  bool growth = false;
  bool gachaWeapon = false;
  bool equipWeapon = false;
  bool gachaHorse = false;
  bool equipHorse = false;
  bool gachaCard = false;
  bool collection = false;
  bool leaderSkill = false;
  bool gachaTreasure = false;
  bool tierRewardOrBattle = false;
  bool stamp = false;
  bool destructionBattle = false;
  bool raid = false;

  // Every flag with its opening step, in ascending order of step.
  static const std::vector<Gate>& Gates();
  // The step at which a flag opens; 0 for a member that is no flag.
  static int OpenStep(bool LimitationManager::*flag);

  // Switches on the flags the current main-quest step has reached, then RefreshUI.
  void Refresh();
  // In the stage scene: the top bar's icons, the boss icon and the level-up button.
  void RefreshUI();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline LimitationManager* instance_ = nullptr;
};
