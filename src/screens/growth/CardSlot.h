#pragma once

#include "engine/Component.h"

class Popup_TroopFormationNew;
class ScreenBuilder;
class UI_MiddleCard;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One of the troop screen's eight card slots: an open slot shows its card
// or an empty look with a plus mark and passes taps to the screen; a closed
// slot shows the level that opens it and offers the next closed slot for
// pearls.
class CardSlot : public engine::Component {
 public:
  static constexpr int kOpenLevelText = 10029;
  static constexpr int kOpenedToast = 10032;

  int order = 0;
  UI_MiddleCard* middleCard = nullptr;
  bool isAvailable = false;
  engine::GameObject* focusArrow = nullptr;
  engine::GameObject* goPlusBtn = nullptr;
  engine::GameObject* goLockBtn = nullptr;
  engine::Text* textOpenLevel = nullptr;
  bool isSelected = false;
  bool isOriginalOn = false;
  Popup_TroopFormationNew* popup = nullptr;

  void Build(ScreenBuilder& ui);

  void Init(int commander);
  void SetLock(int openLevel);
  void SetFocus(bool isOn);
  void TempHide(bool isHide);
  bool SetLight(int idx, bool isSubtractionOn);
  void RefreshLevel();
  void OnClickMiddleCard();
  // The slot-opening question's confirmation: the next slot for pearls.
  static void BuySlot(Popup_TroopFormationNew* popup);
};
