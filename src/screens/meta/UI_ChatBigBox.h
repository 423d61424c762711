#pragma once

#include <vector>

#include "frame/ModalScreen.h"

class ChatData;
class ScreenBuilder;
class UI_ChatItem;
namespace engine {
class InputField;
class ScrollRect;
class Transform;
}  // namespace engine

// The large chat panel: the channel's lines, newest at the bottom, and the
// field where the player writes one. It keeps at most 50 rows; when all are
// shown the oldest is reused. Lines that arrive while it is closed wait in
// the chat manager and are shown, oldest first, when it opens. What the
// player sends is shown only when the channel delivers it back.
class UI_ChatBigBox : public ModalScreen {
 public:
  static constexpr int kMaxRows = 50;
  static constexpr float kSystemStep = 70;
  static constexpr float kPlayerStep = 160;
  static constexpr float kTopMargin = 120;

  std::vector<UI_ChatItem*> itemsInPopup;
  std::vector<UI_ChatItem*> itemsAvailable;
  engine::ScrollRect* scroll = nullptr;
  engine::InputField* input = nullptr;

  void Build(ScreenBuilder& ui);

  void Show();
  bool isShown() const;
  void SetMessage(const ChatData& chat);
  void OnClickInputBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  void RemoveAll();
  UI_ChatItem* GetItem();
  int spawnedItemCount() const;
  float contentHeight() const;

 protected:
  // Return sends while the panel is open, also when the field has no focus.
  void Update() override;

 private:

  engine::Transform* content_ = nullptr;
};
