/*
 * Builds a set of hidden battle panels and shows each for a limited time. The Show methods switch
 * a panel on and hand IEAction a callback that switches it off after a delay stretched by the time
 * multiplier. The clear panel goes through a stored callback instead, so it can also be closed
 * early through CloseClearPopup. The skill picture adds a slide and a fade, with isShowing held
 * until the fade ends.
 */
#include "frame/TopCanvas.h"

#include <algorithm>

#include "app/SystemManager.h"
#include "data/PlaceholderText.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr int kStageWord = 1;
// "{0} {1}-{2} Boss": the stage word, chapter and stage.
constexpr int kBossStageText = 125020;
// Offset from the centre anchor, so a skill picture enters from the upper left and slides to {0,
// 0}.
const engine::Vec2 kSkillStart{-1019, 781};

}  // namespace

void TopCanvas::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  ui.Panel("StageNumber").At(UiAlign::Top, 0, -140).Size(360, 60).Bind("goStageNumber",
                                                                     goStageNumber)
      .Children([&] {
        ui.Label("Text", "", Palette::kBodySize).Fill().Bold().Bind("textStageNumber",
                                                                    textStageNumber);
      });
  ui.Object("SkillImages").Fill().Children([&] {
    // The vector gets its full size first, so that skillImages[i] is a real element when Bind is
    // given it.
    skillImages.resize(kSkillPictures);
    for (int i = 0; i < kSkillPictures; ++i)
      ui.Image("Skill" + std::to_string(i + 1), "glow_gold").At(UiAlign::Center).Size(520, 220)
          .Raycast(false).Active(false).Bind("skillImages" + std::to_string(i), skillImages[i]);
  });
  ui.Panel("BossWarning").At(UiAlign::Center, 0, 190).Size(640, 110).Active(false)
      .Color(Palette::Bad()).Bind("bossWarning", bossWarning).Children([&] {
        ui.Image("Icon", "icon_boss").At(UiAlign::Center).Size(80, 80).Raycast(false);
      });
  ui.Panel("StageStart").At(UiAlign::Center, 0, 30).Size(560, 110).Active(false)
      .Bind("popupStageStart", popupStageStart).Children([&] {
        ui.Label("Text", "", Palette::kTitleSize).Fill().Bold().TextColor(Palette::Gold())
            .Bind("popupStageStartText", popupStageStartText);
      });
  ui.Panel("GameOver").At(UiAlign::Center).Size(600, 240).Active(false)
      .Bind("popupGameOver", popupGameOver).Children([&] {
        ui.Image("Icon", "icon_close").At(UiAlign::Center).Size(110, 110).Raycast(false)
            .Color(Palette::Bad());
      });
  ui.Panel("Clear").At(UiAlign::Center).Size(600, 240).Active(false).Bind("clearPopup",
                                                                         clearPopup)
      .Children([&] {
        ui.Image("Icon", "icon_star").At(UiAlign::Center).Size(110, 110).Raycast(false)
            .Color(Palette::Gold());
      });
}

void TopCanvas::Start() {
  goStageNumber->SetActive(false);
}

// Without a system manager the waits run at their plain length.
float TopCanvas::Multiplier() {
  return SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
}

// The multiplier is read once, when the wait begins, so a later change does not alter a wait
// already running. With t = 1.5 and a multiplier of 2 the action runs after 3 seconds. The action
// is taken by value because the routine outlives the call that started it.
engine::Routine TopCanvas::IEAction(Action action, float t) {
  co_await engine::WaitForSeconds{t * Multiplier()};
  if (action) action();
}

void TopCanvas::SetStageNumber(int chapterNumber, int stageNumber) {
  goStageNumber->SetActive(true);
  textStageNumber->SetText(PlaceholderText::Fill(
      "{0} {1}-{2}",
      {FrameText::Get(kStageWord), std::to_string(chapterNumber), std::to_string(stageNumber)}));
}

// The turn is accepted but not shown; the text is the same as SetStageNumber's.
void TopCanvas::SetStageNumberWithTurn(int chapterNumber, int stageNumber, int) {
  SetStageNumber(chapterNumber, stageNumber);
}

void TopCanvas::SetBossText(int chapterNumber, int stageNumber) {
  goStageNumber->SetActive(true);
  textStageNumber->SetText(FrameText::Get(
      kBossStageText,
      {FrameText::Get(kStageWord), std::to_string(chapterNumber), std::to_string(stageNumber)}));
}

void TopCanvas::ShowNewStage(int chapterNumber, int stageNumber) {
  popupStageStart->SetActive(true);
  popupStageStartText->SetText(PlaceholderText::Fill(
      "STAGE {0}-{1}", {std::to_string(chapterNumber), std::to_string(stageNumber)}));
  StartRoutine(IEAction([this] { popupStageStart->SetActive(false); }, 1.5f));
}

void TopCanvas::ShowBossWarningPopup(float waitTime) {
  bossWarning->SetActive(true);
  StartRoutine(IEAction([this] { bossWarning->SetActive(false); }, waitTime));
}

void TopCanvas::ShowGameOverPopup(Action, float t) {
  popupGameOver->SetActive(true);
  StartRoutine(IEAction([this] { popupGameOver->SetActive(false); }, t));
}

void TopCanvas::ShowNewStageClear(Action onClose, float t) {
  clearPopup->SetActive(true);
  // onClose runs while the panel is still up, and the panel is hidden after it. Storing both steps
  // together lets the timer and a direct CloseClearPopup call share one path.
  onCloseClearPopup = [this, onClose] {
    if (onClose) onClose();
    clearPopup->SetActive(false);
  };
  StartRoutine(IEAction([this] { CloseClearPopup(); }, t));
}

void TopCanvas::CloseClearPopup() {
  if (!onCloseClearPopup) return;
  // The callback is moved out and the member cleared before it runs. Whichever of the timer and a
  // direct call comes second finds nothing to do, and a callback that calls back into this method
  // does not run twice.
  Action close = std::move(onCloseClearPopup);
  onCloseClearPopup = nullptr;
  close();
}

void TopCanvas::ShowSkillImg(int num) {
  // A request made while a picture is on screen is dropped, not queued.
  if (isShowing || skillImages.empty()) return;
  isShowing = true;
  // num counts from 1 and is clamped to the pictures that exist. With four of them, 0 gives index
  // 0, 3 gives index 2 and 7 gives index 3.
  int index = std::clamp(num - 1, 0, std::min(100, static_cast<int>(skillImages.size()) - 1));
  engine::Image* picture = skillImages[index];
  picture->gameObject()->SetActive(true);
  picture->transform().SetAnchoredPosition(kSkillStart);
  engine::Tweens::DOAnchorPos(picture->transform(), {0, 0}, 0.1f)->SetEase(engine::Ease::InFlash);
  float hold = num == 1 ? 1.3f : 0.6f;
  StartRoutine(IEAction([picture] { picture->gameObject()->SetActive(false); }, hold));
  // The fade fills the last 0.2 of the hold, so it ends about when the timer hides the picture.
  // For a hold of 0.6 and a multiplier of 1 it starts at 0.4 seconds and ends at 0.6.
  engine::Tweens::To([picture] { return picture->color(); },
                     [picture](engine::Color c) { picture->SetColor(c); },
                     engine::Color(1, 1, 1, 0), 0.2f * Multiplier())
      ->SetTarget(picture->gameObject())
      ->SetDelay((hold - 0.2f) * Multiplier())
      ->OnComplete([this, picture] {
        // The picture is reused, so it must be opaque again or its next showing would be
        // invisible. Only here does isShowing let another picture in.
        picture->SetColor(engine::Color(1, 1, 1, 1));
        isShowing = false;
      });
}
