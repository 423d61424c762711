/*
 * Covers the screen with an icon, and a routine lifts the cover after the wait and lets the close
 * action run.
 */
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
  onClose = std::move(close);
  // A cover the back key cannot lift: it closes on its own time.
  OpenModal({.backKey = false}, [this] {
    std::function<void()> closing = std::move(onClose);
    onClose = nullptr;
    if (closing) closing();
  });
  goLoading->SetActive(true);
  // The earlier timer must go first: with a 2 s show repeated at 1.5 s, it would otherwise lift
  // the new cover after 0.5 s.
  StopRoutine(nowRoutine);
  nowRoutine = StartRoutine(IEClose(time));
}

engine::Routine Popup_Loading::IEClose(float time) {
  co_await engine::WaitForSeconds{std::max(time, minimumWaitTime)};
  // Cleared before CloseModal, because the close action may call Show, which stores a new handle
  // here.
  nowRoutine = {};
  goLoading->SetActive(false);
  CloseModal(false);
}
