#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/views/shared/BattleFieldPainter.h"
#include "battle/views/stage/DropFieldPainter.h"
#include "battle/rules/stage/DropManager.h"
#include "battle/rules/shared/IBattleView.h"
#include "battle/rules/stage/StageBattle.h"
#include "engine/Component.h"

class BattleCardActor;
class BattleEffectLayer;
class UI_BlackCover;
class UI_BossWarning;
class UI_ChapterTransition;
class UI_SkillCutin;
class Popup_ChapterTitle;
class Popup_StageClear;
class Popup_StageFail;
class UI_StageSelectButton;
class Popup_Webtoon;
class ScreenBuilder;
class UI_LeftRewardPanel;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The stage scene's battle field: it owns the stage battle, steps it once per frame on the
// game clock and draws it as a game: the cards with their HP bars, the floating numbers in
// their short form, the stage and boss bars and clock, the banners and dialogs, the boss,
// automatic-boss and automatic-play buttons (the bottom bar's skill bars draw the battle's
// bars). The camera's shake and its walking and standing framing go to the system manager.
class StageBattleField : public engine::Component, public IBattleView {
 public:
  // The chapter title and comic: above the popups (500), below the sleep overlay (800).
  static constexpr int kStorySortingOrder = 700;
  static constexpr float kChapterTransitionTime = 1;

  static StageBattleField* Instance() { return instance_; }

  engine::GameObject* goWorld = nullptr;
  engine::Text* textStage = nullptr;
  engine::Image* imgProgress = nullptr;
  engine::GameObject* goBossHp = nullptr;
  engine::Image* imgBossHp = nullptr;
  engine::Text* textBossName = nullptr;
  engine::Image* imgTimeBar = nullptr;
  engine::Text* textBanner = nullptr;
  engine::GameObject* btnBoss = nullptr;
  engine::GameObject* goLockedBossIcon = nullptr;
  engine::GameObject* goLock = nullptr;
  UI_StageSelectButton* stageSelectBtn = nullptr;
  engine::GameObject* goProgressFilled = nullptr;
  engine::Text* textAutoBoss = nullptr;
  engine::GameObject* btnAutoBoss = nullptr;
  engine::Text* textAutoBattle = nullptr;
  engine::GameObject* btnAutoBattle = nullptr;
  Popup_StageClear* stageClear = nullptr;
  Popup_StageFail* popupStageFail = nullptr;
  engine::GameObject* goDrops = nullptr;
  UI_LeftRewardPanel* leftRewardPanel = nullptr;
  BattleEffectLayer* effectLayer = nullptr;
  UI_SkillCutin* skillCutin = nullptr;
  UI_BlackCover* blackCover = nullptr;
  UI_BossWarning* bossWarning = nullptr;
  UI_ChapterTransition* chapterTransition = nullptr;
  engine::GameObject* goGround = nullptr;
  Popup_ChapterTitle* chapterTitle = nullptr;
  Popup_Webtoon* webtoon = nullptr;

  StageBattle& battle() { return *battle_; }
  DropManager& drops() { return drops_; }
  void Build(ScreenBuilder& ui);

  void OnClickBossBtn();
  void OnClickAutoBossBtn();
  void OnClickAutoBattleBtn();

  // IBattleView
  void CardHit(const BattleCard& target, const BigInteger& change, E_Attack type,
               E_Critical critical) override;
  void SetCameraMoving(bool moving) override;
  void ShakeCamera(bool isMyCard, bool isSkill) override;
  void NewStageBanner(int chapter, int stage) override;
  void Progress(float rate) override;
  void BossMode(bool isBoss, const std::string& bossName) override;
  void ChapterTransition() override;
  void Dissolve(float fadeIn, float hold, float fadeOut) override;
  void BossWarning(float seconds) override;
  void ReturnDrops() override;
  void CloseScreens() override;
  void StageRankingArrived() override;
  void BossHp(const BigInteger& now, const BigInteger& max) override;
  void TimeBar(float fill) override;
  void BossLock(bool locked) override;
  void ClearDialog(const std::vector<InventoryItemInfo>& rewards, bool open,
                   int secondsLeft) override;
  void FailDialog(bool open, int secondsLeft) override;
  void Sound(const std::string& name) override;
  void Music(const std::string& name) override;
  void Drop(int itemIdx, const BigInteger& count, float x, float y) override;
  void CardAttacks(const BattleCard& card) override;
  void ScrollBackground(float dx) override;
  void SetBackground(int mapNumber) override;
  // The map number whose ground is shown; 0 before the first.
  int nowNum = 0;
  void Effect(const EffectRequest& effect) override;
  void Cutin(int entry, const BattleCard& card, int order, const std::string& title) override;
  void StopCutin() override;
  // A chapter's first stage: its title card, then its opening comic, then the stage.
  void StageOpening(int chapter, std::function<void()> onClose) override;

  // The stage name line: the chapter's name, its sub-name when it has one, and the stage.
  static std::string StageTitle(int chapter, int stage);
  // The chapter's name with its sub-name.
  static std::string StageChapterName(int chapter);

  // Field pixels of a world position: the contact line sits right of the centre so the party's
  // last column clears the left bar and the enemies' line the right-hand buttons.
  static float PixelX(float x) { return BattleFieldPainter::PixelX(x); }
  // Pixels per world unit across, for distances.
  static float PixelScaleX() { return BattleFieldPainter::PixelScaleX(); }
  static float PixelY(float y) { return BattleFieldPainter::PixelY(y); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool Ready() const;
  void Draw();
  void DrawDrops(float now);

  static inline StageBattleField* instance_ = nullptr;
  std::unique_ptr<StageBattle> battle_;
  bool begun_ = false;
  float bannerUntil_ = 0;
  BattleFieldPainter painter_;
  std::vector<engine::Image*> groundTiles_;
  engine::Image* backdrop_ = nullptr;
  float groundScroll_ = 0;
  DropManager drops_;
  DropFieldPainter dropPainter_;
};
