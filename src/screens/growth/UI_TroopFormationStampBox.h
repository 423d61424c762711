#pragma once

#include <string>

#include "data/StampBoxInfo.h"
#include "engine/Component.h"

class ScreenBuilder;
class UI_TroopFormationDescription;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One stamp box of a hero card in the card detail panel: the stamp it holds
// (name and value in its grade's colour) or empty, its lock, and the mark on
// a box the next dice roll will change. A tap asks the panel to flip the lock.
class UI_TroopFormationStampBox : public engine::Component {
 public:
  static constexpr int kEmptyText = 98;

  engine::Image* imgBox = nullptr;
  engine::Text* textStamp = nullptr;
  engine::GameObject* goLock = nullptr;
  engine::GameObject* goTarget = nullptr;
  engine::GameObject* goLockLine = nullptr;
  int order = 0;
  UI_TroopFormationDescription* owner = nullptr;
  std::string lastTrigger;  // the animation last asked for

  void Build(ScreenBuilder& ui);
  void Set(const StampBoxInfo& info, bool canChange, int order);
  void SetNull(bool canActivate, int order);
  void ShowAni();
  void SetTarget(bool isOn);
  void SetLock(bool isOn);
  void OnClick();
};
