#pragma once

#include <array>
#include <vector>

#include "battle/rules/shared/IBattleView.h"
#include "battle/rules/naval/INavalBattleView.h"
#include "battle/rules/naval/NavalBattleManager.h"
#include "engine/Component.h"

class BattleEffectLayer;
class Naval_Popup_Lobby;
class Naval_Popup_Result;
class Naval_TopCanvas;
class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The naval scene's field: it owns the naval battle, steps it once per frame on the game clock
// and draws the sea, the ships with their HP bars and flames, the arrows in flight and their
// impacts, under the top bar, the lobby and the result popup, which it hands to the battle.
class NavalBattleField : public engine::Component, public IBattleView, public INavalBattleView {
 public:
  static NavalBattleField* Instance() { return instance_; }

  Naval_TopCanvas* topCanvas = nullptr;
  Naval_Popup_Lobby* lobby = nullptr;
  Naval_Popup_Result* result = nullptr;
  BattleEffectLayer* effectLayer = nullptr;
  engine::GameObject* goWorld = nullptr;

  NavalBattleManager& battle() { return battle_; }
  void Build(ScreenBuilder& ui);

  // IBattleView
  void Effect(const EffectRequest& effect) override;
  // INavalBattleView
  void ShowLobby() override;
  void ShowStageStart(const char* banner) override;
  void ShowClock(int second) override;
  void ShowDamageCards() override;
  void ShowLose() override;
  void ShowResultCountDown(int second) override;
  void ResultCountDownEnded() override;

  // Field pixels of a naval world position.
  static float PixelX(float x) { return x * 40.0f; }
  static float PixelY(float y) { return y * 120.0f - 70.0f; }
  int arrowsShown() const { return arrowsShown_; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct ShipLook {
    engine::GameObject* root = nullptr;
    engine::Image* picture = nullptr;
    engine::Image* flames = nullptr;
    engine::Image* white = nullptr;
    engine::Image* red = nullptr;
  };
  void BuildShip(ScreenBuilder& ui, const char* name, bool isMine, ShipLook& look);
  void DrawShip(const ShipObject& ship, ShipLook& look, float now);
  void DrawArrows(float now);
  void Draw();
  engine::Image* ArrowImage(size_t index);

  static inline NavalBattleField* instance_ = nullptr;
  NavalBattleManager battle_;
  bool begun_ = false;
  std::array<ShipLook, 3> ships_;
  std::vector<engine::Image*> arrowImages_;
  std::vector<engine::Image*> waves_;
  int arrowsShown_ = 0;
};
