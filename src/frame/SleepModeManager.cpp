/*
 * Runs an idle timer on engine time and raises an overlay when it expires. Update polls CheckInput
 * only while checking is on and the overlay is not, and SetClose rearms the timer.
 */
#include "frame/SleepModeManager.h"

#include "app/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/Popup_SleepMode.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr int kSleepOrder = 800;

}  // namespace

SleepModeManager* SleepModeManager::Create() {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("SleepModeCanvas", kSleepOrder);
  engine::GameObject::DontDestroyOnLoad(canvas);
  Popup_SleepMode* overlay = ScreenBuilder::Make<Popup_SleepMode>(canvas, "Popup_SleepMode");
  overlay->gameObject()->SetActive(false);
  auto* manager = canvas->AddComponent<SleepModeManager>();
  manager->popup = overlay;
  manager->goSleepMode = overlay->gameObject();
  return manager;
}

void SleepModeManager::Awake() {
  instance_ = this;
}

void SleepModeManager::OnDestroy() {
  // A newer manager may already have taken the slot, so only the current one clears it.
  if (instance_ == this) instance_ = nullptr;
}

void SleepModeManager::SetCheck(bool on) {
  isChecking = on;
  // Time spent with checking off must not count as idle.
  if (on) lastTime = engine::Time::time();
}

void SleepModeManager::Update() {
  if (isChecking && !isOn) CheckInput();
}

void SleepModeManager::CheckInput() {
  float now = engine::Time::time();
  if (engine::Input::pointerHeld() || engine::Input::anyKeyDown()) lastTime = now;
  // Strictly greater: with the last input at 100 s, the overlay opens on the first frame past 400
  // s.
  if (now > lastTime + kIdleSeconds) {
    isOn = true;
    Open();
  }
}

void SleepModeManager::Open() {
  if (InputManager* input = InputManager::Instance()) input->CloseAll(false);
  if (Navigation_TopCanvas* top = Navigations::top()) top->SetMenu(false);
  if (goSleepMode) goSleepMode->SetActive(true);
  if (popup) popup->Show();
}

void SleepModeManager::SetClose() {
  isOn = false;
  // Without this reset the next Update would still see the old idle span and reopen the overlay.
  lastTime = engine::Time::time();
  if (goSleepMode) goSleepMode->SetActive(false);
}
