#pragma once

#include <vector>

#include "engine/Component.h"

class ScreenBuilder;
class UI_CardFace;
namespace DatabaseStage {
class RaidData;
}
namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

// The raid lobby's boss card in its carousel: the boss's face and element,
// larger and brighter the nearer it stands to the centre, with focus
// effects while it is the one in the middle.
class UI_BigCardForRaidBoss : public engine::Component {
 public:
  engine::Transform* rect = nullptr;
  engine::CanvasGroup* group = nullptr;
  UI_CardFace* face = nullptr;
  std::vector<engine::GameObject*> focusEffects;
  bool isFocusOn = false;

  void Build(ScreenBuilder& ui);

  void SetCard(const DatabaseStage::RaidData& data);
  void SetFocus(bool isOn);
  // By horizontal distance from the carousel's centre.
  void Refresh(float xValue);
  static float ScaleAt(float xValue);
  static float AlphaAt(float xValue);
};
