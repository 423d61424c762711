/*
 * Runs the opening and closing that popups share. OpenModal shows the screen and pushes its
 * back-key entry; CloseModal, DismissModal and OnDestroy all take that entry off again, but only
 * CloseModal runs the stored close action. entryPushed_ ties them together, so an entry is pushed
 * and removed once per opening.
 */
#include "frame/ModalScreen.h"

#include "app/EscAction.h"
#include "app/InputManager.h"
#include "app/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frame/PopupManager.h"

bool ModalScreen::isShown() const {
  return gameObject()->activeSelf();
}

bool ModalScreen::PassGate() {
  if (InputManager::CanOpenPopup()) return true;
  if (PopupManager* popups = PopupManager::Instance())
    popups->ToastMessage(PopupManager::kNotYet);
  else
    engine::Log::Error("popup gate: no popup manager for toast 21");
  return false;
}

// Built anew for both pushing and removing, so the owner and the name must stay the same for the
// two to match.
EscAction ModalScreen::Entry() {
  return InputManager::Action(this, "OnBackKey", [this] { OnBackKey(); });
}

bool ModalScreen::OpenModal(Opening how, Action onClose) {
  if (how.gate && !PassGate()) return false;
  gameObject()->SetActive(true);
  if (how.backKey && !entryPushed_) {
    InputManager::Push(Entry());
    // Without an input manager there is no stack to hold the entry, so the flag stays false and a
    // later show tries again.
    entryPushed_ = InputManager::Instance() != nullptr;
  }
  if (how.tap) SoundManager::Sfx(E_Sound::Effect_Tap);
  onClose_ = std::move(onClose);
  return true;
}

void ModalScreen::RemoveEntry() {
  if (!entryPushed_) return;
  // Cleared before the removal, so a nested call returns at once.
  entryPushed_ = false;
  InputManager::Remove(Entry());
}

// Hidden before the close action runs, which may show the screen again (a
// retry, the next reward).
bool ModalScreen::CloseModal(bool tap) {
  // A screen hidden from outside still passes while its entry is on the stack, so the entry gets
  // cleared away.
  if (!isShown() && !entryPushed_) return false;
  // Taken out of the member before it runs: the action may open the screen again and store a new
  // one, which must not be wiped afterwards.
  Action close = std::move(onClose_);
  onClose_ = nullptr;
  RemoveEntry();
  if (tap) SoundManager::Sfx(E_Sound::Effect_Tap);
  gameObject()->SetActive(false);
  if (close) close();
  return true;
}

void ModalScreen::DismissModal() {
  onClose_ = nullptr;
  RemoveEntry();
  gameObject()->SetActive(false);
}

void ModalScreen::OnDestroy() {
  onClose_ = nullptr;
  RemoveEntry();
}
