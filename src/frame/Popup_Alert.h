#pragma once

#include <functional>
#include <string>

#include "frame/ModalScreen.h"

namespace engine {
class Text;
}
class ScreenBuilder;

// The shared one-button notice: a title, a text and a button that closes it
// and then runs what the caller asked for.
class Popup_Alert : public ModalScreen {
 public:
  using Action = std::function<void()>;
  static constexpr int kTitle = 90020;
  static constexpr int kButton = 90001;

  engine::Text* textTitle = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Text* textLeft = nullptr;
  Action onClose;

  void Build(ScreenBuilder& ui);

  void Show(int strIdx, Action onClose);
  void Show(const std::string& str, Action onClose);
  // 0 for the title or the button gives the standard text.
  void ShowWithTitle(int strIdx, int titleIdx, int btnIdx, Action onClose);
  void ShowWithTitle(const std::string& str, int titleIdx, int btnIdx, Action onClose);

  // The button and the back key.
  void OnClickClose();
  void Close();
  void OnBackKey() override { OnClickClose(); }

 private:
  // The caller's onClose, taken when the alert closes.
  Action TakeClose();
};
