#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"

class Popup_StampInfo;
class Popup_Training;
class ScreenBuilder;
class UI_StampBox;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The stamp tab of the training screen: five pages (the one chosen last
// counts), five slots opened by tier grade, the six boxes of the chosen
// slot and the dice button that re-rolls its unlocked boxes (StampRules).
class UI_StampPanel : public engine::Component {
 public:
  static constexpr int kPageCount = 5;
  static constexpr int kSlotCount = 5;
  static constexpr int kBoxCount = 6;
  static constexpr int kAllLockedText = 40011;
  static constexpr int kNoDiceText = 10119;

  std::array<engine::GameObject*, kPageCount> goTab{};
  std::array<UI_StampBox*, kBoxCount> stampBoxes{};
  std::array<engine::GameObject*, kSlotCount> goToggleOns{};
  std::array<engine::GameObject*, kSlotCount> goToggleLocks{};
  std::array<engine::Text*, kSlotCount> goToggleNames{};
  engine::Text* textChangePrice = nullptr;
  engine::GameObject* changeBtn = nullptr;
  // The dice button's unavailable and available looks.
  std::array<engine::GameObject*, 2> goChangeBtns{};
  engine::GameObject* goPlasma = nullptr;
  int nowSelectedTab = 0;
  int nowSelectedSlot = -1;
  int maxSlotNum = 0;
  Popup_Training* owner = nullptr;

  void Build(ScreenBuilder& ui);

  void Show();
  void OnClickTab(int order);
  void OnClickSlot(int order);
  void OnClickBox(int managedIdx);
  void RefreshBtn();
  // One press of the dice button; false when it refused or asked first.
  bool OnClickChangeBtn();
  void SetPlasma(bool isOn);
  void OnClickInfoBtn();

 private:
  void Reroll();
  engine::Handle<Popup_StampInfo> info_;
};
