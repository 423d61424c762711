#pragma once

#include "frame/ModalScreen.h"

class NavalBattleManager;
class Naval_Popup_ArrowShop;
class ScreenBuilder;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The naval mini-game's lobby: starts a stage or goes back to the stage scene, switches
// automatic retry and opens the arrow shop panel. Its ship stats, upgrades, stage arrows and
// troop button are shown but do nothing yet.
class Naval_Popup_Lobby : public ModalScreen {
 public:
  static constexpr float kOnRgb[3] = {255, 223, 125};
  static constexpr float kOffRgb[3] = {163, 137, 128};

  NavalBattleManager* battleManager = nullptr;
  engine::GameObject* PopupArrowPurchase = nullptr;
  Naval_Popup_ArrowShop* arrowShop = nullptr;
  engine::GameObject* autoRetryOn = nullptr;
  engine::GameObject* autoRetryOff = nullptr;
  engine::Text* textAutoRetry = nullptr;
  engine::GameObject* btnEnterStage = nullptr;
  engine::GameObject* btnBack = nullptr;

  void Build(ScreenBuilder& ui);

  void Show();
  void OnClickEnterStage();
  void OnClickBackBtn();
  void OnClickRetryBtn();
  void RefreshAutoRetry();
  void OnClickPurchaseArrowBtn();
  void OnClickPurchaseArrowCloseBtn();
  void OnTroopClose() { Show(); }
  void RefreshSlot() {}
  void SetNavalStat() {}
  void SetNavalUpgrade() {}
  void OnClickUpgradeBtn(int /*num*/) {}
  void OnClickStageChangeBtn(bool /*isLeft*/) {}
  void OnClickTroopBtn() {}

 protected:
  void Awake() override;
};
