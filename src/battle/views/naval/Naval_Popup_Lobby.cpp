/*
 * Lays out the naval lobby and moves the player from it into a stage or back to the stage scene.
 * Build binds the pointers that the handlers use without a null check, so it has to run before
 * Awake, Show or a click. Show opens the modal and sets the lobby's navigation mode; entering a
 * stage sets the battle mode, starts the stage and closes the modal. The retry choice lives in
 * NavalSettings, not here, so the switch is redrawn from there.
 */
#include "battle/views/naval/Naval_Popup_Lobby.h"

#include <string>

#include "app/SceneLoader.h"
#include "app/SystemManager.h"
#include "battle/views/naval/NavalArt.h"
#include "battle/rules/naval/NavalBattleManager.h"
#include "battle/rules/naval/NavalSettings.h"
#include "battle/views/naval/Naval_Popup_ArrowShop.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "frame/E_NavigationMode.h"
#include "frame/FrameText.h"
#include "frame/Navigations.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr int kBattleTimeText = 30;  // "Battle time: {0}s"

// The cast drops any fraction, so the text is filled with whole seconds.
std::string BattleTimeLine() {
  return FrameText::Get(kBattleTimeText,
                        {std::to_string(static_cast<int>(NavalBattleManager::kStageSeconds))});
}

// Does nothing when there is no Navigations instance, so the lobby can run without the frame.
void SetLobbyNavigation(E_NavigationMode mode) {
  if (Navigations* frame = Navigations::Instance()) frame->SetNavigationMode(mode);
}

// Taking the array by reference keeps its length in the type: a colour with a different number of
// parts does not compile.
engine::Color LobbyRgb(const float (&rgb)[3]) {
  return SystemManager::GetColorByRGB(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

void Naval_Popup_Lobby::Build(ScreenBuilder& ui) {
  using Style = ScreenBuilder::ButtonStyle;
  ui.Root().Fill().Children([&] {
    ui.Shade("Shade");
    ui.Panel("Window").At(UiAlign::Center).Size(980, 560).Title(FrameText::Get(125097))
        .Children([&] {
      // The ship and its (fixed) stats on the left.
      ui.Panel("ShipBox").At(UiAlign::Left, 30, -10).Size(430, 400).Children([&] {
        ui.Image("Ship").At(UiAlign::Top, 0, -10).Size(300, 225).Sprite(NavalArt::Ship(true));
        // These names only build the object names, such as StatATK; the text on screen comes from
        // the labels array at the same index, so the three arrays must stay in the same order.
        const char* names[3] = {"ATK", "HP", "SPD"};
        const int labels[3] = {125099, 32002, 125100};  // attack, health, speed
        const char* values[3] = {"100", "10000", "1.0"};
        for (int k = 0; k < 3; ++k) {
          // Offsets are measured from the bottom, so the index is reversed to put the first stat
          // on top: k = 0, 1, 2 gives y = 132, 78, 24.
          const float y = 24 + 54.0f * static_cast<float>(2 - k);
          ui.Label(std::string("Stat") + names[k], FrameText::Get(labels[k]))
              .At(UiAlign::BottomLeft, 24, y)
              .Size(100, 36).TextColor(Palette::Muted());
          ui.Label(std::string("Value") + names[k], values[k]).At(UiAlign::BottomLeft, 130, y)
              .Size(130, 36).Bold();
          // The row number is captured by value because the click comes long after the loop
          // variable is gone.
          ui.Button(std::string("Upgrade") + names[k], "+", Style::Grey)
              .At(UiAlign::BottomRight, -24, y).Size(56, 48)
              .OnClick([this, k] { OnClickUpgradeBtn(k); });
        }
      });
      // The stage on the right, with its (unused) arrows and the troop.
      ui.Panel("StageBox").At(UiAlign::Right, -30, 60).Size(430, 280).Children([&] {
        ui.Button("StageLeft", "<", Style::Grey).At(UiAlign::Left, 16, 40).Size(56, 56)
            .OnClick([this] { OnClickStageChangeBtn(true); });
        ui.Label("Stage", FrameText::Get(125093, {"1"}), Palette::kTitleSize).At(UiAlign::Center, 0, 40)
            .Size(260, 50).Bold();
        ui.Button("StageRight", ">", Style::Grey).At(UiAlign::Right, -16, 40).Size(56, 56)
            .OnClick([this] { OnClickStageChangeBtn(false); });
        ui.Label("Info", BattleTimeLine(), Palette::kSmallSize).At(UiAlign::Center, 0, -10)
            .Size(360, 30).TextColor(Palette::Muted());
        ui.Button("TroopBtn", FrameText::Get(125004), Style::Blue).At(UiAlign::Bottom, -100, 20).Size(170, 60)
            .OnClick([this] { OnClickTroopBtn(); });
        ui.Button("ArrowBtn", FrameText::Get(125087), Style::Green).At(UiAlign::Bottom, 100, 20).Size(170, 60)
            .OnClick([this] { OnClickPurchaseArrowBtn(); });
      });
      // The button has no caption of its own. Its On and Off labels sit at the same place, so
      // exactly one may be active; RefreshAutoRetry sees to that.
      ui.Button("RetryBtn", "", Style::Grey).At(UiAlign::BottomRight, -280, 40).Size(200, 70)
          .OnClick([this] { OnClickRetryBtn(); }).Children([&] {
            ui.Label("Text", FrameText::Get(125088)).At(UiAlign::Top, 0, -4).Size(190, 34)
                .Bind("textAutoRetry", textAutoRetry);
            ui.Label("On", FrameText::Get(125510), Palette::kSmallSize).At(UiAlign::Bottom, 0, 4)
                .Size(190, 28)
                .TextColor(Palette::Gold()).Bold().Bind("autoRetryOn", autoRetryOn);
            ui.Label("Off", FrameText::Get(125511), Palette::kSmallSize).At(UiAlign::Bottom, 0, 4)
                .Size(190, 28)
                .TextColor(Palette::Muted()).Bind("autoRetryOff", autoRetryOff);
          });
      ui.Button("EnterBtn", FrameText::Get(125086), Style::Gold).At(UiAlign::BottomRight, -40, 40)
          .Size(220, 70).OnClick([this] { OnClickEnterStage(); })
          .Bind("btnEnterStage", btnEnterStage);
    });
    ui.Button("BackBtn", "", Style::Red).At(UiAlign::TopLeft, 20, -20).Size(64, 64)
        .Icon("icon_back", 34).OnClick([this] { OnClickBackBtn(); }).Bind("btnBack", btnBack);
    // Starts hidden, and holds both the shop and its close button, so switching this one object
    // shows or hides them together.
    ui.Object("ArrowShop").Fill().Active(false).Bind("PopupArrowPurchase", PopupArrowPurchase)
        .Children([&] {
          ui.Widget<Naval_Popup_ArrowShop>("Naval_Popup_ArrowShop").Bind("arrowShop", arrowShop);
          // Sits on the shop window's top right corner: that window is 620 by 360, so its corner
          // is at (310, 180) from the centre, inside the button's span of 264 to 316 by 134 to
          // 186.
          ui.Button("CloseBtn", "", Style::Red).At(UiAlign::Center, 290, 160).Size(52, 52)
              .Icon("icon_close", 28).OnClick([this] { OnClickPurchaseArrowCloseBtn(); });
        });
  });
}

// Sets the marks from the saved choice, as Build leaves both the On and the Off label active.
void Naval_Popup_Lobby::Awake() {
  RefreshAutoRetry();
}

// The lobby is the scene's own ground: the back key does not close it.
void Naval_Popup_Lobby::Show() {
  OpenModal({.backKey = false});
  SetLobbyNavigation(E_NavigationMode::navalBattleLobby);
  RefreshAutoRetry();
}

// The navigation mode changes first, so whatever StageStart does already runs in battle mode. The
// lobby closes last.
void Naval_Popup_Lobby::OnClickEnterStage() {
  SetLobbyNavigation(E_NavigationMode::navalBattle);
  if (battleManager) battleManager->StageStart();
  CloseModal(false);
}

// Goes through SceneLoader when there is one and otherwise loads the same scene directly by its
// name. The early return keeps the scene from being loaded twice.
void Naval_Popup_Lobby::OnClickBackBtn() {
  if (SceneLoader* loader = SceneLoader::Instance()) {
    loader->LoadScene(SceneName::Stage_v1, 0, nullptr);
    return;
  }
  engine::SceneManager::LoadScene(SceneNameText(SceneName::Stage_v1));
}

void Naval_Popup_Lobby::OnClickRetryBtn() {
  NavalSettings::Toggle(NavalSettings::kAutoRetry);
  RefreshAutoRetry();
}

// Reads the setting afresh on each call, so it also picks up changes made outside the lobby, such
// as a loss turning retry off. Both marks are set from one value and therefore cannot disagree.
void Naval_Popup_Lobby::RefreshAutoRetry() {
  const bool on = NavalSettings::IsOn(NavalSettings::kAutoRetry);
  autoRetryOff->SetActive(!on);
  autoRetryOn->SetActive(on);
  textAutoRetry->SetColor(on ? LobbyRgb(kOnRgb) : LobbyRgb(kOffRgb));
}

void Naval_Popup_Lobby::OnClickPurchaseArrowBtn() {
  PopupArrowPurchase->SetActive(true);
}

void Naval_Popup_Lobby::OnClickPurchaseArrowCloseBtn() {
  PopupArrowPurchase->SetActive(false);
}
