#pragma once

#include <functional>
#include <string>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The question before a card upgrade: the card, the copies it takes against
// those held, and the pearl price. The caller has checked everything and
// pays in its confirm action.
class Popup_Enforcement : public ModalScreen {
 public:
  static constexpr int kTitle = 13001;

  UI_RewardItem* card = nullptr;
  engine::Text* textCount = nullptr;
  engine::Text* textPearl = nullptr;
  engine::GameObject* okBtn = nullptr;
  std::function<void()> onConfirm;

  void Build(ScreenBuilder& ui);
  void SetCard(int idx, const std::string& countStr, const std::string& priceStr,
               std::function<void()> onConfirm);
  void OnClickOkBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

 private:
};
