#pragma once

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class GameObject;
}

// The bottom bar of the navigation frame: the places of the card skill bar
// and the leader skill bar (the battle fills them) and the troop button.
class Navigation_BottomCanvas : public engine::Component {
 public:
  engine::GameObject* skillPanel = nullptr;
  engine::GameObject* leaderSkillPanel = nullptr;
  engine::GameObject* goDeckBtn = nullptr;

  void Build(ScreenBuilder& ui);
  // The top bar's troop button in the stage scene; elsewhere toast 21.
  void OnClickTroopBtn();
};
