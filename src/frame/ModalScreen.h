#pragma once

#include <functional>

#include "engine/Component.h"

struct EscAction;

// The life cycle every popup shares, so each popup writes only what it shows.
// An opening makes the screen visible, puts one back-key entry on the stack
// (a second show while open adds none) and keeps the close action given with
// it; closing removes the entry, hides the screen and runs that action once,
// whichever way it is closed (close button, back key, confirm, the popup
// manager). A second close, or a close of a screen that is not shown, does
// nothing. A show while open replaces the close action. A screen destroyed
// while open takes its entry off the stack and drops its close action: what
// the action would hand control back to goes with the same scene.
class ModalScreen : public engine::Component {
 public:
  using Action = std::function<void()>;

  // How an opening starts.
  struct Opening {
    // Tests the popup gate first (toast 21 and no opening when it is shut).
    bool gate = false;
    // Plays the tap sound.
    bool tap = false;
    // Puts a back-key entry on the stack; the few screens that the back key
    // must not close leave it off.
    bool backKey = true;
  };

  bool isShown() const;
  // Whether this opening has a back-key entry on the stack now.
  bool hasBackKeyEntry() const { return entryPushed_; }

  // What the back key and PopupManager::CloseIfShown run: the popup's own
  // close operation. The base only closes.
  virtual void OnBackKey() { CloseModal(); }
  // What PopupManager::OpenPopup runs for the value the popup is registered
  // by: its own show with the arguments the manager passes.
  virtual void OpenByValue() {}

  // The popup gate: true when a popup may open now; otherwise shows toast 21.
  static bool PassGate();

 protected:
  // False (and nothing else) when the opening asked for the gate and it is
  // shut.
  bool OpenModal(Opening how, Action onClose = nullptr);
  bool OpenModal() { return OpenModal(Opening{}); }
  // Ends the opening: entry off, tap (when asked), hidden, then the close
  // action once. False, doing nothing, when the screen is not shown.
  bool CloseModal(bool tap = true);
  // Ends the opening without its close action or sound: the caller closed
  // the screen on its own terms.
  void DismissModal();
  // Replaces the close action of the opening in progress.
  void SetCloseAction(Action onClose) { onClose_ = std::move(onClose); }

  void OnDestroy() override;

 private:
  EscAction Entry();
  void RemoveEntry();

  Action onClose_;
  bool entryPushed_ = false;
};
