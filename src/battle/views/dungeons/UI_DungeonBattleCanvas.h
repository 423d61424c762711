#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/views/shared/BattleFieldPainter.h"
#include "battle/views/stage/DropFieldPainter.h"
#include "battle/rules/stage/DropManager.h"
#include "battle/rules/dungeons/IDungeonBattleView.h"
#include "engine/Component.h"

class BattleEffectLayer;
class DungeonBattle;
class Popup_Reward;
class ScreenBuilder;
class UI_LeftRewardPanel;
class UI_SkillCutin;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The in-battle display the destruction and attribute-stone battles share: the field drawn
// with the shared painter, effects and skill cut-ins, the title, the kill count and the rest time, the side ticker of
// drops, the exit button with its question (the battle pauses while it asks and
// goes on at the speed it had), and the success and failure popups whose closing returns to the
// stage scene and reopens the lobby on the mode's tab. Each mode's canvas owns its battle and
// says what its texts and its way back are.
class UI_DungeonBattleCanvas : public engine::Component, public IDungeonBattleView {
 public:
  static constexpr int kExitQuestion = 50027;
  // Above the navigation bars (100), below the shared dialogs.
  static constexpr int kResultSortingOrder = 150;
  static constexpr float kTickerX = -16;
  static constexpr float kTickerY = -168;
  static constexpr float kTickerScale = 0.62f;
  // The lowest a drop lies on this field: on the ground, above the bottom bar.
  static constexpr float kLowestDropY = -1.6f;

  engine::GameObject* goWorld = nullptr;
  engine::GameObject* goDrops = nullptr;
  UI_LeftRewardPanel* leftRewardPanel = nullptr;
  engine::Text* textKillCount = nullptr;
  engine::Text* textTime = nullptr;
  engine::Text* textTitle = nullptr;
  engine::Text* textRewardStageName = nullptr;
  Popup_Reward* rewardPopup = nullptr;
  engine::GameObject* goPopupFailed = nullptr;
  engine::Text* textFailed = nullptr;
  engine::GameObject* btnExit = nullptr;
  BattleEffectLayer* effectLayer = nullptr;
  UI_SkillCutin* skillCutin = nullptr;

  // The mode's own marks go in the info strip beside the title; the field stands on the
  // backdrop of the given map number.
  void BuildCanvas(ScreenBuilder& ui, int mapNumber, const std::function<void()>& buildInfo);

  void SetKillCount(int count);
  virtual void SetTimeText(float nowRestTime) = 0;
  void OnClickExitBtn();
  void OnClickScreen();
  // Back to the stage scene, the lobby opened on the mode's tab once it is in.
  void ReturnToStage();
  bool isStarted() const { return started_; }

  // IDungeonBattleView
  void KillCount(int count) override { SetKillCount(count); }
  void RestTime(float seconds) override { SetTimeText(seconds); }
  void Ticker(const InventoryItemInfo& item) override;
  void Success(const std::vector<InventoryItemInfo>& rewards) override;
  void Failed(E_FailReason reason) override;
  void CardHit(const BattleCard& target, const BigInteger& change, E_Attack type,
               E_Critical critical) override;
  void SetCameraMoving(bool moving) override;
  void ShakeCamera(bool isMyCard, bool isSkill) override;
  void Sound(const std::string& name) override;
  void Music(const std::string& name) override;
  void CardAttacks(const BattleCard& card) override;
  void ScrollBackground(float dx) override;
  void Drop(int itemIdx, const BigInteger& count, float x, float y) override;
  void Effect(const EffectRequest& effect) override;
  void Cutin(int entry, const BattleCard& card, int order, const std::string& title) override;
  void StopCutin() override;

 protected:
  virtual DungeonBattle& battle() = 0;
  virtual int SuccessTitle() const = 0;
  virtual int FailedText(E_FailReason reason) const = 0;
  // The fight's whole time, shown before it starts.
  virtual float WholeTime();
  // The loader's way back for the mode (its lobby tab).
  virtual std::function<void()> AfterReturn() = 0;
  // The battle has been handed its fight.
  void MarkStarted();
  // The field stands on the backdrop of this map number.
  void SetBackdrop(int mapNumber);
  // Foes drawn where the fight will bring them until it first does.
  void SetFoeStandIns(std::vector<BattleCard> foes);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override {}

 private:
  BattleFieldPainter painter_;
  engine::Image* backdrop_ = nullptr;
  DropManager drops_;
  DropFieldPainter dropPainter_;
  bool started_ = false;
  bool returning_ = false;
};
