/*
 * Draws one ad-buff icon with a gauge that follows the time left on its buff. Refresh chooses the
 * sprite from the type and decides between a permanent, a running and an idle buff; only a running
 * one starts the routine that keeps the gauge moving.
 */
#include "screens/meta/UI_AdBuffBtn.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/ModalScreen.h"
#include "frame/PopupManager.h"
#include "player/AdRewards.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaUi.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"

namespace {
constexpr const char* kAdBuffIcons[4] = {"icon_burst", "icon_speed", "icon_exp", "icon_gold"};
}

void UI_AdBuffBtn::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(56, 56);
  ui.Button("Btn", "", ButtonStyle::Grey).Fill().OnClick([this] { OnClickBtn(); });
  ui.Image("Gauge").Fill(4).Color({0.95f, 0.8f, 0.11f, 0.45f}).Raycast(false)
      .Filled(engine::Image::FillMethod::Vertical, 0, 1).Bind("imgGauge", imgGauge);
  ui.Image("Icon", "icon_burst").Fill(10).Raycast(false);
}

// With 900 seconds left, 15 minutes times 0.016667 is about 0.25, so the gauge is 0.75 full. A
// full hour comes out slightly below zero and is raised to 0.
float UI_AdBuffBtn::GaugeFill(double secondsLeft) {
  double minutes = secondsLeft / 60;
  if (minutes <= 0) return 1;
  float fill = static_cast<float>(1 - minutes * 0.016667);
  return fill < 0 ? 0 : fill;
}

void UI_AdBuffBtn::Refresh() {
  int i = static_cast<int>(type);
  if (auto* icon = gameObject()->FindChild("Icon"); icon && i >= 0 && i < 4)
    icon->GetComponent<engine::Image>()->SetSprite(UiSprites::Get(kAdBuffIcons[i]));
  // Stopped before any return below, so an old routine cannot overwrite the gauge set here.
  StopRoutine(timeRoutine);
  if (!UserInfoManager::user()) return;
  if (AdRewards::IsPermanent(type)) {
    imgGauge->SetFillAmount(0);
    return;
  }
  imgGauge->SetFillAmount(1);
  // A hidden icon starts no routine and needs another Refresh once it is visible.
  if (UserInfoManager::advertisement().IsActive(type) && gameObject()->activeInHierarchy())
    timeRoutine = StartRoutine(IEGauge());
}

engine::Routine UI_AdBuffBtn::IEGauge() {
  while (true) {
    double left = AdRewards::BuffSecondsLeft(type);
    imgGauge->SetFillAmount(GaugeFill(left));
    if (left <= 0) co_return;
    co_await engine::WaitForSeconds{kStepSeconds};
  }
}

void UI_AdBuffBtn::OnClickBtn() {
  if (!ModalScreen::PassGate()) return;
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup(E_Popup::advertisementBuff);
}
