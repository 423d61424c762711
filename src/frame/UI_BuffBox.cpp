/*
 * Shows a timed buff and closes itself. Show replaces any running timer with a new IETimer, which
 * redraws the gauge every frame and calls Close once the end time has passed.
 */
#include "frame/UI_BuffBox.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "ui/ScreenBuilder.h"

void UI_BuffBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(64, 64);
  ui.Image("Back", "slot").Fill().Raycast(false);
  ui.Image("Icon", "icon_speed").Fill(6).Raycast(false).Bind("imgIcon", imgIcon);
  ui.Image("Gauge", "").Fill().Color({0, 0, 0, 0.55f}).Raycast(false)
      .Filled(engine::Image::FillMethod::Radial360, 2, 0).Bind("imgGauge", imgGauge);
}

void UI_BuffBox::Show(std::shared_ptr<const engine::Sprite> spr, float endTime) {
  // A null picture keeps the one already shown.
  if (spr) imgIcon->SetSprite(std::move(spr));
  imgGauge->SetFillAmount(0);
  // Without this stop, the timer of an earlier buff would close the box at its own end time.
  StopRoutine(timeRoutine);
  timeRoutine = StartRoutine(IETimer(endTime));
}

void UI_BuffBox::Close() {
  StopRoutine(timeRoutine);
  imgGauge->SetFillAmount(1);
  gameObject()->SetActive(false);
}

float UI_BuffBox::fillAmount() const {
  return imgGauge->fillAmount();
}

engine::Routine UI_BuffBox::IETimer(float endTime) {
  float duration = endTime - engine::Time::time();
  while (true) {
    // The gauge shows the share already used: a 10 second buff with 4 seconds left gives 1 - 4 /
    // 10 = 0.6.
    float remaining = endTime - engine::Time::time();
    if (remaining < 0) {
      Close();
      co_return;
    }
    // A buff that ends the moment it is shown has no length to share out:
    // its gauge stays empty until it closes.
    imgGauge->SetFillAmount(duration > 0 ? 1 - remaining / duration : 0);
    co_await engine::NextFrame{};
  }
}
