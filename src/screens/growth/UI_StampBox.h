#pragma once

#include "data/StampBoxInfo.h"
#include "engine/Component.h"

class ScreenBuilder;
class UI_StampPanel;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One box of a training stamp slot: the stamp it holds (name and value in
// its grade's colour), empty, or closed until a tier; a tap locks a filled
// box so the next re-roll keeps it.
class UI_StampBox : public engine::Component {
 public:
  static constexpr int kUnlocksAtText = 96;
  static constexpr int kEmptyText = 98;
  static constexpr int kTierTooLowText = 99;

  engine::Image* imgBox = nullptr;
  engine::Text* textStamp = nullptr;
  engine::GameObject* imgLock = nullptr;
  engine::GameObject* goLockLine = nullptr;
  engine::GameObject* goCheck = nullptr;
  int stampManagedIdx = 0;
  int idx = 0;
  bool isOn = false;
  UI_StampPanel* owner = nullptr;

  void Build(ScreenBuilder& ui);
  void Set(int idx, const StampBoxInfo& sbi, int stampManagedIdx, bool isLocked, bool isOn);
  void OnClick();
  void SetLock(bool isLocked);
};
