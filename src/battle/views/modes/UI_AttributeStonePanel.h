#pragma once

#include <vector>

#include "engine/Component.h"
#include "player/E_Attribute.h"

class ScreenBuilder;
class UI_AttributeStoneBox;

// The battle lobby's attribute-stone tab: one box per element (red, blue, green); it also
// performs the entry into a battle (a Scroll in hand, then the battle scene loaded and handed
// its element). There is no stage choice, no daily limit and no sweep in this mode.
class UI_AttributeStonePanel : public engine::Component {
 public:
  std::vector<UI_AttributeStoneBox*> boxes;

  void Build(ScreenBuilder& ui);
  void Show();
  void EnterStage(E_Attribute stageType);

 protected:
  void OnEnable() override { Show(); }
};
