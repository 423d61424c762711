/*
 * Draws the tier battle's field, clock and progress gauge, shows how it ended and returns to the
 * stage scene. The rules live in tier_, and DrawMode copies their state to the screen. Build binds
 * the parts and has to run before BeginMode, which starts the battle and names the tier at stake.
 * When tier_ reports a result, one of two popups opens, and the button on either leads to
 * OnClickScreen.
 */
#include "battle/views/modes/TierBattle_TopCanvas.h"

#include <cmath>

#include "battle/views/shared/BattleBackdrop.h"
#include "app/SceneLoader.h"
#include "app/SoundManager.h"
#include "data/TableDataManager.h"
#include "data/DatabaseUser/UserTierData.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/E_NavigationMode.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "player/RecordTables.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"

void TierBattle_TopCanvas::Awake() {
  instance_ = this;
}

// The base class tears down first. The instance pointer is cleared only if it is still this
// canvas, so a successor is not wiped out.
void TierBattle_TopCanvas::OnDestroy() {
  ModeBattleField::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

void TierBattle_TopCanvas::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Children([&] {
    BuildField(ui, BattleBackdrop::kTierMap);
    // Above the top bar's buff row, which stands under the middle of the screen.
    ui.Panel("Gauge").At(UiAlign::Top, 70, -22).Size(560, 126).Children([&] {
      ui.Label("Goal", "", Palette::kBodySize).At(UiAlign::Top, 0, -4).Size(520, 34).Bold()
          .Bind("textGoal", textGoal);
      ui.Object("Time").At(UiAlign::Left, 16, -4).Size(140, 64).Children([&] {
        ui.Label("Label", FrameText::Get(kTimeLabel), Palette::kSmallSize).At(UiAlign::Top)
            .Size(140, 24).TextColor(Palette::Muted());
        ui.Label("Time", "", Palette::kTitleSize).At(UiAlign::Bottom).Size(140, 40).Bold()
            .Bind("textTime", textTime);
      });
      // The count stands above its bar, the two one block level with the clock and clear of
      // the frame's corners.
      ui.Object("Progress").At(UiAlign::Right, -40, -4).Size(340, 64).Children([&] {
        // Shrinks between the two sizes instead of wrapping, because a second line would run into
        // the bar below.
        ui.Label("Info", "").At(UiAlign::Top).Size(340, 34).NoWrap()
            .BestFit(Palette::kSmallSize, Palette::kBodySize).Bind("textInfo", textInfo);
        ui.Image("Bar").At(UiAlign::Bottom, 0, 6).Size(340, 16).Color(Palette::Shade())
            .Children([&] {
              // The two fills share one frame, and only one is meant to be seen. This one starts
              // visible and empty, the boss's starts hidden and full.
              ui.Image("Enemy").Fill(1).Color(Palette::Good())
                  .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 0)
                  .Bind("imgEnemyFilled", imgEnemyFilled);
              ui.Image("Boss").Fill(1).Color(Palette::Bad()).Active(false)
                  .Filled(engine::Image::FillMethod::Horizontal, engine::Image::kOriginLeft, 1)
                  .Bind("imgBossFilled", imgBossFilled);
            });
      });
    });
    // The same retreat button as the dungeons'.
    ui.Button("ExitBtn", FrameText::Get(kExitText), ButtonStyle::Red)
        .At(UiAlign::TopRight, -40, -92).Size(150, 64).OnClick([this] { OnClickExitBtn(); });
    ui.Shade("PopupSuccess").Active(false).Bind("goPopupSuccess", goPopupSuccess).Children([&] {
      ui.Panel("Window").At(UiAlign::Center).Size(700, 300).Title(FrameText::Get(kTitleText))
          .Children([&] {
            // A tier's whole name, number and all, on one line: long names shrink rather than
            // wrap their numeral onto a line the box cuts.
            ui.Label("Old", "").At(UiAlign::Center, -180, 10).Size(300, 50).NoWrap()
                .BestFit(14, Palette::kBodySize).Bind("textSuccessGrades0", textSuccessGrades[0]);
            // The back arrow turned round: from the old tier to the new.
            ui.Image("Arrow", "icon_back").At(UiAlign::Center, 0, 10).Size(44, 44).Raycast(false)
                .object()->transform().SetLocalRotation(180);
            ui.Label("New", "", Palette::kTitleSize).At(UiAlign::Center, 180, 10).Size(300, 50)
                .Bold().NoWrap().BestFit(16, Palette::kTitleSize)
                .Bind("textSuccessGrades1", textSuccessGrades[1]);
            ui.Button("OkBtn", FrameText::Get(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 20)
                .Size(240, 70).OnClick([this] { OnClickScreen(); });
          });
    });
    ui.Shade("PopupFailed").Active(false).Bind("goPopupFailed", goPopupFailed).Children([&] {
      ui.Panel("Window").At(UiAlign::Center).Size(520, 260).Title(FrameText::Get(kTitleText))
          .Children([&] {
            ui.Label("Failed", "", Palette::kTitleSize).At(UiAlign::Center, 0, 20).Size(460, 60)
                .TextColor(Palette::Bad()).Bind("textFailed", textFailed);
            ui.Button("OkBtn", FrameText::Get(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 20)
                .Size(240, 70).OnClick([this] { OnClickScreen(); });
          });
    });
  });
}

bool TierBattle_TopCanvas::BeginMode() {
  if (Navigations* frame = Navigations::Instance())
    frame->SetNavigationMode(E_NavigationMode::tierBattle);
  Music("BGM_Tier_1");
  if (!tier_.Begin()) return false;
  // The first wave stands in its line from the first frame, until the real one marches in.
  painter_.SetStandIns({}, tier_.FirstWaveAtContact());
  // The tier being fought for, in its own colour.
  auto row = RecordTables::UserTier(tier_.oldTier + 1);
  // The battle is for the tier above oldTier: from 7 the label names tier 8. With no row for that
  // tier the label keeps the empty text from Build.
  if (row && textGoal) {
    textGoal->SetText(FrameText::Get(kTitleText) + "  " + FrameText::Get(row->name_idx));
    // Colour needs both managers. If either does not exist the name still appears, in the label's
    // default colour.
    if (TableDataManager::Exists() && StyleManager::Exists())
      textGoal->SetColor(StyleManager::Instance()->GetColorByTier(
          TableDataManager::Instance()->GetTierGrade(tier_.oldTier + 1)));
  }
  return true;
}

// Rounds down to whole seconds, 9.8 showing 9, and holds at 0 for anything below.
void TierBattle_TopCanvas::SetTimeText(float nowRestTime) {
  int seconds = nowRestTime <= 0 ? 0 : static_cast<int>(std::floor(nowRestTime));
  textTime->SetText(std::to_string(seconds));
}

// Updates the clock, then the gauge, then the result. Until gameState leaves 0 the clock shows
// timeDuration if it is above 0, and otherwise the common table's value, so it does not open on 0.
void TierBattle_TopCanvas::DrawMode() {
  // Before the fight starts the clock shows the whole time it will have.
  if (tier_.gameState == 0)
    SetTimeText(tier_.timeDuration > 0 ? tier_.timeDuration
                                       : RecordTables::CommonValue("TierBattleTime"));
  else
    SetTimeText(tier_.RestTime());
  textInfo->SetText(tier_.gaugeText);
  // The bars are swapped only when the boss state changes, not at each draw.
  if (tier_.isBoss != isBoss) {
    isBoss = tier_.isBoss;
    imgBossFilled->gameObject()->SetActive(isBoss);
    imgEnemyFilled->gameObject()->SetActive(!isBoss);
  }
  // Both fills are kept up to date, the hidden one too, so a bar is already right when it is
  // swapped in.
  imgEnemyFilled->SetFillAmount(tier_.enemyFill);
  imgBossFilled->SetFillAmount(tier_.bossFill);
  // resultShown_ lets the outcome be handled once. Any outcome other than cleared goes to the
  // failure popup with the text tier_ picked.
  if (tier_.isResultShown && !resultShown_) {
    resultShown_ = true;
    if (tier_.outcome() == TierBattleManager::Outcome::cleared)
      ShowSuccess();
    else
      ShowFailed(tier_.failTextIdx);
  }
}

void TierBattle_TopCanvas::ShowSuccess() {
  goPopupSuccess->SetActive(true);
  // The old tier goes left of the arrow and the next one right, such as 7 and 8. oldTier must
  // still be the tier held before the battle, or both names would be one too high.
  const int tiers[2] = {tier_.oldTier, tier_.oldTier + 1};
  for (int i = 0; i < 2; ++i) {
    auto row = RecordTables::UserTier(tiers[i]);
    // A tier without a table row shows its bare number rather than an empty label.
    textSuccessGrades[i]->SetText(row ? FrameText::Get(row->name_idx) : std::to_string(tiers[i]));
    if (TableDataManager::Exists() && StyleManager::Exists())
      textSuccessGrades[i]->SetColor(StyleManager::Instance()->GetColorByTier(
          TableDataManager::Instance()->GetTierGrade(tiers[i])));
  }
}

// textIdx is a text number, not the words; the reason for the failure is looked up here.
void TierBattle_TopCanvas::ShowFailed(int textIdx) {
  goPopupFailed->SetActive(true);
  textFailed->SetText(FrameText::Get(textIdx));
}

// Only passes the tap on to the rules. No popup is opened here; that stays with DrawMode, which
// waits for tier_ to report a result.
void TierBattle_TopCanvas::OnClickExitBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  tier_.OnClickExitBtn();
}

void TierBattle_TopCanvas::OnClickScreen() {
  // Both popups' buttons lead here, and the flag keeps repeated taps from starting a second load.
  if (leaving_) return;
  leaving_ = true;
  // Copied out of tier_ so that the callback holds a plain bool and not this canvas, which belongs
  // to the scene being left.
  const bool isClear = tier_.isClear;
  SceneLoader* loader = SceneLoader::Instance();
  // Without a loader there is no callback, so the outcome is not handed to the top canvas on this
  // path.
  if (!loader) return LeaveToStage();
  // The top canvas is looked up when the callback runs, not when it is made, and the outcome is
  // dropped if there is none.
  loader->LoadScene(SceneName::Stage_v1, 1, [isClear] {
    if (Navigation_TopCanvas* top = Navigations::top()) top->SetAfterTierBattle(isClear);
  });
}
