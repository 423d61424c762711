/*
 * Runs the on-screen side of a fight whose rules live in the object the derived canvas returns
 * from battle(). BuildCanvas creates the widgets and fills the member pointers through Bind, and
 * Start then hands the world and drop objects to the painters. The battle is neither stepped nor
 * drawn until MarkStarted sets started_; from then on Update advances it and LateUpdate draws the
 * state it left. The IDungeonBattleView methods turn the battle's events into numbers, drops,
 * sounds and popups. Closing the rewards or clicking the failure window ends in ReturnToStage.
 */
#include "battle/views/dungeons/UI_DungeonBattleCanvas.h"

#include <algorithm>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "battle/views/shared/BattleBackdrop.h"
#include "battle/views/shared/BattleEffectLayer.h"
#include "battle/rules/dungeons/DungeonBattle.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "battle/views/shared/UI_SkillCutin.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "frame/Popup_Reward.h"
#include "frame/UI_DataLoading.h"
#include "frame/UI_LeftRewardPanel.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void UI_DungeonBattleCanvas::BuildCanvas(ScreenBuilder& ui, int mapNumber,
                                         const std::function<void()>& buildInfo) {
  // Creation order is also drawing order here: the backdrop lies lowest, then cards, drops and
  // effects, with the title and info strips above them. Moving a widget up or down in this block
  // changes what covers it.
  ui.Root().Fill().Children([&] {
    backdrop_ = ui.Image("Backdrop").Fill().Sprite(BattleBackdrop::Picture(mapNumber))
                    .Raycast(false).object()->GetComponent<engine::Image>();
    ui.Object("World").Fill().Bind("goWorld", goWorld);
    // Over the cards, as in the stage: the stones' drops land where the stone stood.
    ui.Object("Drops").Fill().Bind("goDrops", goDrops);
    ui.Widget<BattleEffectLayer>("Effects").Bind("effectLayer", effectLayer);
    // The HUD keeps above the top bar's buff row, which stands under the middle of the screen.
    ui.Panel("TitleBar").At(UiAlign::Top, 70, -22).Size(560, 64).Children([&] {
      ui.Label("Title", "", Palette::kTitleSize).Fill(16, 4, 16, 4).Bold()
          .Bind("textTitle", textTitle);
    });
    ui.Panel("Info").At(UiAlign::Top, 70, -92).Size(560, 64).Children([&] {
      ui.Object("Kills").At(UiAlign::Left, 20, 0).Size(240, 56).Children([&] {
        ui.Label("Label", FrameText::Get(49), Palette::kSmallSize).At(UiAlign::Top).Size(240, 24)
            .TextColor(Palette::Muted());
        ui.Label("Count", "0", Palette::kBodySize).At(UiAlign::Bottom).Size(240, 30).Bold()
            .Bind("textKillCount", textKillCount);
      });
      ui.Object("Time").At(UiAlign::Right, -20, 0).Size(200, 56).Children([&] {
        ui.Label("Label", FrameText::Get(50031), Palette::kSmallSize).At(UiAlign::Top)
            .Size(200, 24).TextColor(Palette::Muted());
        ui.Label("Rest", "", Palette::kBodySize).At(UiAlign::Bottom).Size(200, 30).Bold()
            .TextColor(Palette::Gold()).Bind("textTime", textTime);
      });
      // Runs inside the info panel's Children block, so whatever the mode builds becomes a child
      // of that strip. The function must not be empty, since calling an empty std::function
      // throws.
      buildInfo();
    });
    ui.Button("ExitBtn", FrameText::Get(9015), ButtonStyle::Red).At(UiAlign::TopRight, -40, -92)
        .Size(150, 64).OnClick([this] { OnClickExitBtn(); }).Bind("btnExit", btnExit);
    // The ticker stands under the exit button, clear of the party on the left, at a size
    // that keeps its five lines above the field.
    ScreenNode ticker = ui.Widget<UI_LeftRewardPanel>("UI_LeftRewardPanel")
                            .At(UiAlign::TopRight, kTickerX, kTickerY)
                            .Bind("leftRewardPanel", leftRewardPanel);
    // Shrinks the whole widget after it is placed, text and spacing included: at 0.62 a row 100
    // units wide shows as 62.
    ticker.object()->transform().SetLocalScale({kTickerScale, kTickerScale, 1});
    ui.Widget<UI_SkillCutin>("UI_SkillCutin").Bind("skillCutin", skillCutin);
    // The results stand over the navigation bars, which stay on screen through the fight.
    ScreenNode result = ui.Object("Result").Fill();
    // The result layer gets a canvas of its own because a sorting order of 150 counts only on a
    // canvas that overrides its parent's sorting.
    auto* layer = result.object()->AddComponent<engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kResultSortingOrder);
    result.Children([&] {
      ui.Widget<Popup_Reward>("Popup_Reward").Bind("rewardPopup", rewardPopup);
      // Inside the reward window, under its title: made after it so it draws on top.
      ui.Label("StageName", "", Palette::kTitleSize).At(UiAlign::Top, 0, -124).Size(700, 44)
          .Bold().TextColor(Palette::Gold()).Active(false)
          .Bind("textRewardStageName", textRewardStageName);
      ui.Object("PopupFailed").Fill().Active(false).Bind("goPopupFailed", goPopupFailed)
          .Children([&] {
            ui.Shade("Shade");
            // An invisible button over the whole screen lets a click anywhere dismiss the failure.
            // It is made before the window so that the window and its OK button lie on top; both
            // buttons run the same handler.
            ui.Button("Screen", "", ButtonStyle::Grey).Fill().Color(engine::Color{0, 0, 0, 0})
                .OnClick([this] { OnClickScreen(); });
            ui.Panel("Window").At(UiAlign::Center).Size(560, 280).Children([&] {
              // The bottom inset keeps the text off the OK button, which takes 24 + 70 = 94 units
              // from the window's lower edge; 110 leaves a gap of 16.
              ui.Label("Text", "", Palette::kTitleSize).Fill(24, 24, 24, 110).Bold()
                  .TextColor(Palette::Bad()).Bind("textFailed", textFailed);
              ui.Button("OkBtn", FrameText::Get(90001), ButtonStyle::Gold)
                  .At(UiAlign::Bottom, 0, 24).Size(240, 70).OnClick([this] { OnClickScreen(); });
            });
          });
    });
  });
}

namespace {

// Without a SystemManager the effects run at the normal pace of 1.
float TimeMultiplier() {
  return SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
}

}  // namespace

// Needs the objects bound by BuildCanvas, so the canvas must be built before its first frame.
void UI_DungeonBattleCanvas::Start() {
  painter_.SetWorld(goWorld);
  dropPainter_.SetParent(goDrops);
  if (textTime) textTime->SetText("");
  SetKillCount(0);
  UI_SkillPanel::AttachToBottomBar();
}

// To be called by the derived canvas once its battle has a fight, because the next Update steps
// it. It also lets the exit button work, which ignores clicks until then.
void UI_DungeonBattleCanvas::MarkStarted() {
  started_ = true;
  if (Navigations* navigations = Navigations::Instance())
    navigations->SetNavigationMode(E_NavigationMode::destructionBattle);
  if (UI_DataLoading* covers = UI_DataLoading::Instance()) {
    covers->SetGauge(1);
    covers->Hide();
  }
  // The back key waits while the fight runs: leaving goes through the exit question.
  if (InputManager* input = InputManager::Instance()) input->isStopEscape = true;
}

void UI_DungeonBattleCanvas::Update() {
  if (!started_) return;
  // A frame made with the scene lays itself out for the stage on its first frame.
  Navigations* navigations = Navigations::Instance();
  // The mode is compared each frame but set only when it differs, so the bars are not laid out
  // again without need.
  if (navigations && navigations->mode != E_NavigationMode::destructionBattle)
    navigations->SetNavigationMode(E_NavigationMode::destructionBattle);
  // The step uses the scaled frame time, which is how the time scale of 0 set by OnClickExitBtn
  // holds the fight still.
  battle().Step(engine::Time::deltaTime());
}

void UI_DungeonBattleCanvas::LateUpdate() {
  if (!started_) return;
  DungeonBattle& b = battle();
  // Everything below is drawn by the battle's own clock. CardHit, CardAttacks, Effect and Cutin
  // stamp their entries with the same clock, so ages worked out from the two agree.
  const float now = static_cast<float>(b.now());
  painter_.Draw(b);
  // Before the fight starts the clock shows the whole time it will have.
  if (b.gameState == 0 && WholeTime() > 0) SetTimeText(WholeTime());
  dropPainter_.Draw(drops_, now);
  if (effectLayer) effectLayer->Draw(b, now, TimeMultiplier());
  if (skillCutin) skillCutin->Draw(now);
}

void UI_DungeonBattleCanvas::SetBackdrop(int mapNumber) {
  if (backdrop_) backdrop_->SetSprite(BattleBackdrop::Picture(mapNumber));
}

void UI_DungeonBattleCanvas::SetFoeStandIns(std::vector<BattleCard> foes) {
  painter_.SetStandIns({}, std::move(foes));
}

// A mode whose length is not in timeDuration overrides this. A result of 0 or less keeps
// LateUpdate from writing the clock before the fight.
float UI_DungeonBattleCanvas::WholeTime() { return battle().timeDuration; }

void UI_DungeonBattleCanvas::SetKillCount(int count) {
  if (textKillCount) textKillCount->SetText(std::to_string(count));
}

void UI_DungeonBattleCanvas::OnClickExitBtn() {
  // After the battle is over a second GameOver must not be raised, so the button goes dead as soon
  // as there is a result.
  if (!started_ || battle().isOver()) return;
  Popup_Question* question = PopupManager::question();
  // This has to come before the time scale is touched: with no question to close, nothing would
  // bring the speed back from 0.
  if (!question) return;
  // The fight pauses while the question is open and goes on at the speed it had.
  const float before = engine::Time::timeScale();
  engine::Time::SetTimeScale(0);
  // The speed is captured by value because the local may be gone when the callback runs. A fight
  // at scale 2 goes to 0 while the question is open and back to 2 afterwards.
  question->Show(
      kExitQuestion, [this] { battle().GameOver(E_FailReason::click); }, nullptr,
      [before] { engine::Time::SetTimeScale(before); });
}

void UI_DungeonBattleCanvas::OnClickScreen() {
  ReturnToStage();
}

void UI_DungeonBattleCanvas::ReturnToStage() {
  if (returning_) return;
  SceneLoader* loader = SceneLoader::Instance();
  if (!loader) return;
  // Set only once a loader is found, so a click without one can be tried again, while repeated
  // clicks during the load do not ask for the scene twice.
  returning_ = true;
  loader->LoadScene(SceneName::Stage_v1, 1, AfterReturn());
}

// Zero and negative counts are dropped, so the ticker gets no line for a reward that pays nothing.
void UI_DungeonBattleCanvas::Ticker(const InventoryItemInfo& item) {
  if (leftRewardPanel && item.count > BigInteger(0)) leftRewardPanel->SetNewReward(item);
}

// The stage name is only switched on here; a mode that wants one shown writes the text itself. The
// player stays on the rewards until the popup's onClose leads back to the stage.
void UI_DungeonBattleCanvas::Success(const std::vector<InventoryItemInfo>& rewards) {
  if (textRewardStageName) textRewardStageName->gameObject()->SetActive(true);
  if (!rewardPopup) return;
  rewardPopup->Show(rewards, FrameText::Get(SuccessTitle()));
  rewardPopup->onClose = [this] { ReturnToStage(); };
}

// The mode picks the text number for the reason through FailedText. Nothing leaves the scene here;
// that waits for a click on the window or around it.
void UI_DungeonBattleCanvas::Failed(E_FailReason reason) {
  if (goPopupFailed) goPopupFailed->SetActive(true);
  if (textFailed) textFailed->SetText(FrameText::Get(FailedText(reason)));
}

void UI_DungeonBattleCanvas::CardHit(const BattleCard& target, const BigInteger& change,
                                     E_Attack type, E_Critical critical) {
  painter_.Number(target, change, type, critical, static_cast<float>(battle().now()));
}

void UI_DungeonBattleCanvas::SetCameraMoving(bool moving) {
  if (!SystemManager::Exists()) return;
  if (moving)
    SystemManager::Instance()->SetCameraForMoving();
  else
    SystemManager::Instance()->SetCameraForStop();
}

void UI_DungeonBattleCanvas::ShakeCamera(bool isMyCard, bool isSkill) {
  if (SystemManager::Exists()) SystemManager::Instance()->ShakeCameraOnce(isMyCard, isSkill);
}

void UI_DungeonBattleCanvas::Sound(const std::string& name) { SoundManager::Sfx(name); }

void UI_DungeonBattleCanvas::Music(const std::string& name) { SoundManager::Music(name); }

void UI_DungeonBattleCanvas::CardAttacks(const BattleCard& card) {
  painter_.Attacked(card, static_cast<float>(battle().now()));
}

// Drops and ground effects get the same dx, otherwise they would slide apart while the party
// marches.
void UI_DungeonBattleCanvas::ScrollBackground(float dx) {
  // The drop pictures lie on the ground and scroll with it.
  drops_.TranslateX(dx, SystemManager::Exists() ? SystemManager::Instance()->nowTimeScale : 1.0f);
  if (effectLayer) effectLayer->ShiftGround(dx);
}

// The height is clamped from below only: a foe falling at y = -2.3 leaves its drop at -1.6, while
// one at -1.0 keeps its own height.
void UI_DungeonBattleCanvas::Drop(int itemIdx, const BigInteger& count, float x, float y) {
  // Nothing is credited here: the picture only shows what the battle will pay on a win.
  if (count > BigInteger(0))
    drops_.SpawnItem(InventoryItemInfo(itemIdx, count), x, std::max(y, kLowestDropY));
}

// The start time and multiplier come from the same sources LateUpdate passes to Draw, so an
// effect's start and its playback share one time base.
void UI_DungeonBattleCanvas::Effect(const EffectRequest& effect) {
  if (effectLayer) effectLayer->Spawn(effect, static_cast<float>(battle().now()), TimeMultiplier());
}

void UI_DungeonBattleCanvas::Cutin(int entry, const BattleCard& card, int order,
                                   const std::string& title) {
  if (skillCutin) skillCutin->Show(entry, card, order, title, static_cast<float>(battle().now()));
}

void UI_DungeonBattleCanvas::StopCutin() {
  if (skillCutin) skillCutin->StopCutin();
}
