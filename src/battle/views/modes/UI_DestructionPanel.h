#pragma once

#include <vector>

#include "engine/Component.h"
#include "player/E_Destruction.h"

class ScreenBuilder;
class UI_DestructionBox;

// The battle lobby's destruction tab: one box per kind (gold, experience, enchant stones), each
// opened on the stage last played; it also performs the entry into a battle (the record's
// checks, then the battle scene loaded and handed its kind and stage).
class UI_DestructionPanel : public engine::Component {
 public:
  std::vector<UI_DestructionBox*> boxes;

  void Build(ScreenBuilder& ui);
  // The lobby opened the tab.
  void Show();
  void EnterStage(E_Destruction stageType, int stageNum);

 protected:
  void OnEnable() override { Show(); }
};
