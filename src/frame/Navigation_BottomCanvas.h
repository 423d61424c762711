#pragma once

#include "engine/Component.h"

class ISkillBars;
class ScreenBuilder;
namespace engine {
class GameObject;
}

// The bottom bar of the navigation frame: the places of the card skill bar
// and the leader skill bar (the battle layer builds the bars into them once
// and installs them as ISkillBars) and the troop button.
class Navigation_BottomCanvas : public engine::Component {
 public:
  engine::GameObject* skillPanel = nullptr;
  engine::GameObject* leaderSkillPanel = nullptr;
  engine::GameObject* goDeckBtn = nullptr;

  void Build(ScreenBuilder& ui);
  // The bars built into the places; null puts back "not built yet".
  void SetSkillBars(ISkillBars* bars) { skillBars_ = bars; }
  ISkillBars* skillBars() const { return skillBars_; }
  // The top bar's troop button in the stage scene; elsewhere toast 21.
  void OnClickTroopBtn();

 private:
  ISkillBars* skillBars_ = nullptr;
};
