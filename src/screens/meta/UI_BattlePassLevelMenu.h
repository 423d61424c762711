#pragma once

#include "engine/Component.h"

class ScreenBuilder;
namespace DatabaseStore {
class BattlePassData;
}
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One grade button of the battle pass ("Pass 3"), lit while its grade is shown.
class UI_BattlePassLevelMenu : public engine::Component {
 public:
  engine::Text* textName = nullptr;
  engine::GameObject* goCheck = nullptr;

  void Build(ScreenBuilder& ui);
  void SetData(const DatabaseStore::BattlePassData& bpd);
  void SetOn(bool isOn);
};
