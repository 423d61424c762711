/*
 * Provides two covers on one canvas that outlives scene changes: a data cover with a tip and a
 * filling bar, and a dim network cover with a spinner. Create returns the existing instance or
 * makes one, and Awake keeps it the only one. StartGauge resets the bar and starts IEGauge, which
 * advances it by time, while SetGauge can push it further ahead from outside. Hide takes both
 * covers down.
 */
#include "frame/UI_DataLoading.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {
// Above every screen, the popups included.
constexpr int kLoadingCoverOrder = 1000;
}  // namespace

UI_DataLoading* UI_DataLoading::Create() {
  if (instance_) return instance_;
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("LoadingCanvas", kLoadingCoverOrder);
  engine::GameObject::DontDestroyOnLoad(canvas);
  return ScreenBuilder::Make<UI_DataLoading>(canvas, "UI_DataLoading");
}

void UI_DataLoading::Build(ScreenBuilder& ui) {
  ui.Root().Size(1280, 720);
  // Awake destroys this object when the instance is a duplicate, so it is the whole canvas where
  // there is one, and the root itself otherwise.
  loadingCanvas = ui.Root().object()->parent() ? ui.Root().object()->parent() : ui.Root().object();
  ui.Image("DataLoading").Fill().Color(Palette::Background()).Active(false)
      .Bind("dataLoading", dataLoading).Children([&] {
        ui.Image("Picture", "panel_dark").Fill(80, 60, 80, 200).Raycast(false);
        ui.Image("Character", "icon_card").At(UiAlign::Center, 0, 60).Size(220, 220)
            .Raycast(false).Bind("trChar", trChar);
        ui.Label("Tip", "").At(UiAlign::Bottom, 0, 130).Size(1000, 50)
            .FontSize(Palette::kSmallSize).TextColor(Palette::Muted())
            .Bind("textDataLoadingTip", textDataLoadingTip);
        // The bar's art spans kBarLength units; it is drawn scaled into the screen.
        ui.Image("GaugeBack", "panel_dark").At(UiAlign::Bottom, 0, 70).Size(1000, 26)
            .Raycast(false).Children([&] {
              ui.Image("Gauge").Fill(3).Color(Palette::Gold())
                  .Filled(engine::Image::FillMethod::Horizontal, 0, 0).Raycast(false)
                  .Bind("imgDataLoadingGauge", imgDataLoadingGauge);
              engine::GameObject* track =
                  ui.Object("LightTrack").At(UiAlign::Left).Size(kBarLength, 26).Children([&] {
                      ui.Image("Light", "icon_star").At(UiAlign::Left).Size(40, 40)
                          .Raycast(false).Bind("rtLight", rtLight);
                    }).object();
              // The stretch makes kBarLength units cover the bar's 1000, so SetGauge can place the
              // light in bar units without knowing the drawn width.
              track->transform().SetLocalScale({1000 / kBarLength, 1, 1});
            });
      });
  ui.Image("NetworkLoading").Fill().Color(Palette::Hex(0x000000, 0.45f)).Active(false)
      .Bind("networkLoading", networkLoading).Children([&] {
        ui.Image("Spinner", "icon_normal").At(UiAlign::Center).Size(110, 110).Raycast(false);
      });
}

void UI_DataLoading::Awake() {
  // A second instance removes its own canvas and leaves the first in charge. Build must have run
  // before this point, as loadingCanvas and trChar are set there.
  if (instance_ && instance_ != this) {
    engine::GameObject::Destroy(loadingCanvas);
    return;
  }
  instance_ = this;
  float ratio = static_cast<float>(engine::Screen::width()) /
                static_cast<float>(std::max(1, engine::Screen::height()));
  // Squarer screens get a larger character: 1280 by 1024 gives 1.25 and so scale 1.2, while 1024
  // by 768 gives 1.33 and keeps 1. The height is held to at least 1 to avoid dividing by zero.
  float scale = ratio < 1.3f ? 1.2f : 1.0f;
  trChar->SetLocalScale({scale, scale, 1});
}

void UI_DataLoading::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the instance that stays.
  if (instance_ == this) instance_ = nullptr;
}

void UI_DataLoading::StartGauge() {
  dataLoading->SetActive(true);
  textDataLoadingTip->SetText(FrameText::Get(engine::Random::Range(kFirstTip, kLastTip + 1)));
  // Every data cover starts from empty; a full bar from the last load would
  // say nothing about this one.
  gauge = 0;
  // SetGauge never lowers gauge, which is why the field is zeroed directly first; this call only
  // redraws the empty bar.
  SetGauge(0);
  // Two routines running together would fill the bar at double speed.
  StopRoutine(gaugeRoutine_);
  gaugeRoutine_ = StartRoutine(IEGauge(1));
}

void UI_DataLoading::SetGauge(float rate) {
  // gauge keeps the highest rate reached, while the bar and light show the rate just given. After
  // a call with 0.7 the routine goes on from 0.7.
  gauge = std::max(gauge, rate);
  imgDataLoadingGauge->SetFillAmount(rate);
  rtLight->SetAnchoredPosition({rate * kBarLength, 0});
}

engine::Routine UI_DataLoading::IEGauge(float speed) {
  while (true) {
    co_await engine::NextFrame{};
    if (gauge >= 1) break;
    // At speed 1 the bar fills in about one second of game time; a frame of 0.02 seconds adds
    // 0.02.
    SetGauge(gauge + speed * engine::Time::deltaTime());
  }
  // The last step can overshoot, for example 0.99 + 0.02 = 1.01, so the bar and light are set to
  // exactly 1.
  SetGauge(1);
}

void UI_DataLoading::StartNetworkGauge() {
  networkLoading->SetActive(true);
}

void UI_DataLoading::Hide() {
  // Only the covers are hidden; a running gauge routine is left to StartGauge, which stops it
  // before starting the next.
  dataLoading->SetActive(false);
  networkLoading->SetActive(false);
}

bool UI_DataLoading::isDataCoverShown() const {
  return dataLoading->activeSelf();
}

bool UI_DataLoading::isNetworkShown() const {
  return networkLoading->activeSelf();
}
