#include "frame/Popup_Loading.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void Popup_Loading::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Image("Loading", "icon_normal").At(UiAlign::Center).Size(120, 120).Raycast(false)
      .Bind("goLoading", goLoading);
}

void Popup_Loading::Show(float time) {
  Show(nullptr, time);
}

void Popup_Loading::Show(std::function<void()> close, float time) {
  gameObject()->SetActive(true);
  goLoading->SetActive(true);
  onClose = std::move(close);
  StopRoutine(nowRoutine);
  nowRoutine = StartRoutine(IEClose(time));
}

engine::Routine Popup_Loading::IEClose(float time) {
  co_await engine::WaitForSeconds{std::max(time, minimumWaitTime)};
  nowRoutine = {};
  std::function<void()> close = std::move(onClose);
  onClose = nullptr;
  goLoading->SetActive(false);
  gameObject()->SetActive(false);
  if (close) close();
}
