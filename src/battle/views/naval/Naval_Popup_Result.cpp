/*
 * Shows how a naval stage ended and decides what follows it. ShowWin and ShowLose fill the window,
 * and after a win with automatic retry on the battle manager is asked to count down; it reports
 * back through ShowCountDown and CountDownEnded. Every way out stops that count-down before it
 * closes the window. The switches are stored in NavalSettings, shared with the lobby and the top
 * bar, while isWin and isOriginalRetryOn belong to the result on show.
 */
#include "battle/views/naval/Naval_Popup_Result.h"

#include <string>

#include "battle/views/naval/NavalArt.h"
#include "battle/rules/naval/NavalBattleManager.h"
#include "battle/rules/naval/NavalSettings.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

namespace {

std::string CountText(int textIdx, int n) {
  return FrameText::Get(textIdx, {std::to_string(n)});
}

// Builds one switch for either setting. The two pointers come in by reference so that Bind fills
// the caller's own members, which RefreshAutoRetry later toggles; both labels share one place, so
// one of them has to be hidden.
void ResultSwitch(ScreenBuilder& ui, const char* name, const std::string& label, float x,
            engine::GameObject*& on, engine::GameObject*& off, const char* onName,
            const char* offName, std::function<void()> click) {
  ui.Button(name, "", ScreenBuilder::ButtonStyle::Grey).At(UiAlign::Bottom, x, 120)
      .Size(190, 64).OnClick(std::move(click)).Children([&] {
        ui.Label("Label", label, Palette::kSmallSize).At(UiAlign::Top, 0, -4).Size(180, 28);
        ui.Label("On", FrameText::Get(125510), Palette::kSmallSize).At(UiAlign::Bottom, 0, 4)
            .Size(180, 28)
            .TextColor(Palette::Gold()).Bold().Bind(onName, on);
        ui.Label("Off", FrameText::Get(125511), Palette::kSmallSize).At(UiAlign::Bottom, 0, 4)
            .Size(180, 28)
            .TextColor(Palette::Muted()).Bind(offName, off);
      });
}

}  // namespace

void Naval_Popup_Result::Build(ScreenBuilder& ui) {
  using Style = ScreenBuilder::ButtonStyle;
  // The root starts inactive; the window is opened by ShowWin or ShowLose through Open.
  ui.Root().Fill().Active(false).Children([&] {
    ui.Shade("Shade");
    ui.Panel("Window").At(UiAlign::Center).Size(760, 520).Children([&] {
      ui.Label("Title", "", 48).At(UiAlign::Top, 0, -24).Size(600, 70).Bold()
          .Bind("textTitle", textTitle);
      ui.Row("Rewards").At(UiAlign::Top, 0, -110).Size(600, 120).Spacing(16).Children([&] {
        for (int k = 0; k < kRewardCells; ++k) {
          UI_RewardItem* cell = nullptr;
          ui.Widget<UI_RewardItem>("Reward").Size(110, 110)
              .Bind("rewardItems" + std::to_string(k), cell);
          // Has to follow the Bind above, which fills the local pointer; pushed any earlier, a
          // null would be stored.
          rewardItems.push_back(cell);
        }
      });
      ui.Image("SunkShip").At(UiAlign::Center, 0, 84).Size(200, 150).Sprite(NavalArt::Ship(true))
          .Color(Palette::Hex(0x7A7F8C)).Raycast(false).Bind("goSunkShip", goSunkShip);
      ui.Label("Description", "").At(UiAlign::Center, 0, 10).Size(680, 40)
          .TextColor(Palette::Gold()).Bind("textDescription", textDescription);
      ResultSwitch(ui, "AutoRetryToggle", FrameText::Get(125088), -110, autoRetryOn,
                   autoRetryOff, "autoRetryOn", "autoRetryOff",
                   [this] { OnClickAutoRetryToggle(); });
      ResultSwitch(ui, "AutoChallengeToggle", FrameText::Get(125096), 110, autoChallengeOn,
                   autoChallengeOff, "autoChallengeOn", "autoChallengeOff",
                   [this] { OnClickAutoChallengeToggle(); });
      ui.Button("PreviousBtn", "<", Style::Grey).At(UiAlign::Bottom, -300, 30).Size(90, 70)
          .OnClick([this] { OnClickPreviousStage(); });
      ui.Button("ExitBtn", FrameText::Get(125089), Style::Red).At(UiAlign::Bottom, -170, 30).Size(150, 70)
          .OnClick([this] { OnClickExitBtn(); }).Bind("btnExit", btnExit);
      ui.Button("RestartBtn", FrameText::Get(125090), Style::Blue).At(UiAlign::Bottom, 20, 30).Size(190, 70)
          .OnClick([this] { OnClickRestart(); }).Bind("btnRestart", btnRestart);
      ui.Button("NextBtn", "", Style::Gold).At(UiAlign::Bottom, 240, 30).Size(190, 70)
          .OnClick([this] { OnClickNextStage(); }).Children([&] {
            ui.Label("On", FrameText::Get(125091), Palette::kTitleSize - 6).Fill().Bold()
                .Bind("nextStageTextOn", nextStageTextOn);
            ui.Label("Off", FrameText::Get(125091), Palette::kTitleSize - 6).Fill().TextColor(Palette::Muted())
                .Bind("nextStageTextOff", nextStageTextOff);
          });
    });
  });
}

// The mode's own buttons leave it: the back key stays with the naval scene.
void Naval_Popup_Result::Open() {
  OpenModal({.backKey = false});
}

// Order matters here: isWin and isOriginalRetryOn must be set before RefreshAutoRetry, which uses
// them to choose the description. No count-down is started after a loss.
void Naval_Popup_Result::ShowLose() {
  Open();
  isWin = false;
  // Remembered before the next line switches retry off; read afterwards it would be false each
  // time and the notice that retry has stopped would not appear.
  isOriginalRetryOn = NavalSettings::IsOn(NavalSettings::kAutoRetry);
  NavalSettings::Set(NavalSettings::kAutoRetry, false);
  aniTrigger = "Lose";
  goSunkShip->SetActive(true);
  textTitle->SetText(FrameText::Get(125506));
  textTitle->SetColor(Palette::Bad());
  // An earlier win may have left cells showing, as the same cells are used for each result.
  for (UI_RewardItem* cell : rewardItems) cell->gameObject()->SetActive(false);
  SetNextStage(false);
  RefreshAutoRetry();
}

void Naval_Popup_Result::ShowWin(const std::vector<InventoryItemInfo>& rewards) {
  Open();
  isWin = true;
  aniTrigger = "Win";
  goSunkShip->SetActive(false);
  textTitle->SetText(FrameText::Get(125507));
  textTitle->SetColor(Palette::Gold());
  SetNextStage(true);
  RefreshAutoRetry();
  // Rewards fill the cells from the left and the rest are hidden: two rewards use cells 0 and 1
  // and hide 2 and 3. With more rewards than cells, the extra ones are not drawn.
  for (size_t k = 0; k < rewardItems.size(); ++k) {
    const bool shown = k < rewards.size();
    rewardItems[k]->gameObject()->SetActive(shown);
    if (shown) rewardItems[k]->SetData(rewards[k]);
  }
  // Comes last, when the window is already filled in for the win.
  if (NavalSettings::IsOn(NavalSettings::kAutoRetry)) StartAutoRoutine();
}

// Swaps the bright and the muted caption only; the button's click handler stays the same.
void Naval_Popup_Result::SetNextStage(bool isOn) {
  nextStageTextOn->SetActive(isOn);
  nextStageTextOff->SetActive(!isOn);
}

void Naval_Popup_Result::RefreshAutoRetry() {
  const bool retry = NavalSettings::IsOn(NavalSettings::kAutoRetry);
  const bool challenge = NavalSettings::IsOn(NavalSettings::kAutoChallenge);
  autoRetryOn->SetActive(retry);
  autoRetryOff->SetActive(!retry);
  autoChallengeOn->SetActive(challenge);
  autoChallengeOff->SetActive(!challenge);
  // After a win the description belongs to the count-down, so it is left alone here. After a loss
  // it tells the player that retry was stopped, but only if it had been on.
  if (isWin) return;
  textDescription->SetText(isOriginalRetryOn ? FrameText::Get(kRetryStoppedText) : "");
}

void Naval_Popup_Result::StartAutoRoutine() {
  if (battleManager) battleManager->StartResultCountDown();
}

void Naval_Popup_Result::StopCountDown() {
  if (battleManager) battleManager->StopResultCountDown();
}

// Without a battle manager there is no clock, so this reports false.
bool Naval_Popup_Result::counting() const {
  return battleManager && battleManager->resultCounting();
}

// Automatic challenge counts only after a win; after a loss the retry text is chosen even if the
// challenge setting is on.
void Naval_Popup_Result::ShowCountDown(int second) {
  const bool challenge = NavalSettings::IsOn(NavalSettings::kAutoChallenge) && isWin;
  textDescription->SetText(CountText(challenge ? kChallengeText : kRetryText, second));
}

// The settings are read again at the end rather than remembered from the start. With retry off
// nothing happens, even if challenge is on: challenge only picks which of the two handlers runs.
void Naval_Popup_Result::CountDownEnded() {
  if (!NavalSettings::IsOn(NavalSettings::kAutoRetry)) return;
  if (NavalSettings::IsOn(NavalSettings::kAutoChallenge) && isWin)
    OnClickNextStage();
  else
    OnClickRestart();
}

void Naval_Popup_Result::StopAutoRoutine() {
  textDescription->SetText("");
  StopCountDown();
}

// The count-down is stopped first, so that it cannot run out during the new stage and start
// another. The window then closes before StageStart begins the battle.
void Naval_Popup_Result::Replay() {
  StopAutoRoutine();
  CloseModal(false);
  ++restarts;
  if (battleManager) battleManager->StageStart();
}

void Naval_Popup_Result::OnClickPreviousStage() {
  Replay();
}

void Naval_Popup_Result::OnClickRestart() {
  Replay();
}

void Naval_Popup_Result::OnClickNextStage() {
  Replay();
}

// Leaves restarts unchanged, as no stage is started. Stopping the count-down first keeps it from
// starting a stage behind the lobby.
void Naval_Popup_Result::OnClickExitBtn() {
  StopAutoRoutine();
  if (battleManager) battleManager->ShowLobby();
  CloseModal(false);
}

// The old value is read before the toggle, so !wasOn means retry has just been turned on. After a
// win that starts a fresh count-down, and the running one was stopped above so two cannot overlap.
// After a loss only the marks and the notice are updated.
void Naval_Popup_Result::OnClickAutoRetryToggle() {
  const bool wasOn = NavalSettings::IsOn(NavalSettings::kAutoRetry);
  StopAutoRoutine();
  NavalSettings::Toggle(NavalSettings::kAutoRetry);
  if (isWin) {
    if (!wasOn) StartAutoRoutine();
    else textDescription->SetText("");
  }
  RefreshAutoRetry();
}

// Changing this setting changes where the count-down leads, so the running one is stopped and,
// after a win with retry on, started again; ShowCountDown then picks the text for the new choice.
void Naval_Popup_Result::OnClickAutoChallengeToggle() {
  StopCountDown();
  NavalSettings::Toggle(NavalSettings::kAutoChallenge);
  if (isWin) {
    if (NavalSettings::IsOn(NavalSettings::kAutoRetry)) StartAutoRoutine();
    else textDescription->SetText("");
  }
  RefreshAutoRetry();
}
