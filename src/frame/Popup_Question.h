#pragma once

#include <functional>
#include <string>

#include "frame/ModalScreen.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class ScreenBuilder;

// The shared two-button question: confirm on the left, cancel on the right,
// and a close control. Screens fill it by text id or with a ready text and
// pass what to do on confirm, on cancel and whenever it closes. The close
// control and the back key only close it: neither confirm nor cancel runs,
// only the close action. A caller that must get an answer makes closing a
// cancel for that use (SetCloseAsCancel); the one that does is the start-up's
// question which copy of the record to keep when another device saved last,
// where closing without an answer would leave the start-up with no way on.
class Popup_Question : public ModalScreen {
 public:
  using Action = std::function<void()>;

  static constexpr float kButtonX = 186;
  // Standard texts: title, confirm, cancel.
  static constexpr int kTitle = 90020;
  static constexpr int kConfirm = 90040;
  static constexpr int kCancel = 90041;
  // The slot-opening question: the price in diamonds and the level that opens it by itself.
  static constexpr int kPlusOpenSlotText = 125019;

  engine::Text* textTitle = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Text* textLeft = nullptr;
  engine::Text* textRight = nullptr;
  engine::Transform* rtLeftBtn = nullptr;
  engine::Transform* rtRightBtn = nullptr;
  engine::GameObject* cancelBtn = nullptr;
  Action onConfirm;
  Action onCancel;
  Action onClose;

  void Build(ScreenBuilder& ui);

  void Show(int strIdx, Action onConfirm, Action onCancel, Action onClose);
  void Show(int strIdx, int titleIdx, int leftBtnIdx, int rightBtnIdx, Action onConfirm,
            Action onCancel, Action onClose);
  void Show(const std::string& str, int titleIdx, int leftBtnIdx, int rightBtnIdx,
            Action onConfirm, Action onCancel, Action onClose);
  // The back key's quit question; saves the record first.
  void ShowExit();
  void ShowStampChange(Action onConfirm, Action onClose);
  void ShowExitNaval(Action onConfirm, Action onCancel, Action onClose);
  void ShowExitSubjugation(Action onConfirm, Action onCancel, Action onClose);
  void ShowExitRaidS(Action onConfirm, Action onCancel, Action onClose);
  void ShowExitPvp(Action onConfirm, Action onCancel, Action onClose);
  void ShowPlusOpenSlot(int openlevel, int price, Action onConfirm, Action onCancel,
                        Action onClose);
  void ShowInitGrowth(Action onConfirm, Action onCancel, Action onClose);
  // A single centred button; closing puts the two buttons back.
  void ShowTempEnding();

  // The standard layout and texts.
  void SetDefault();
  // Hides the close control until the next standard layout.
  void SetWithoutCancel();
  // The close control and the back key run the cancel action too, until the
  // next show.
  void SetCloseAsCancel() { closeAsCancel_ = true; }

  void OnClickLeft();
  void OnClickRight();
  // The close control and the back key.
  void OnClickClose();
  void Close();
  void OnBackKey() override { OnClickClose(); }
  static std::string PlusOpenSlotText(int openlevel, int price);

 private:
  void Open(const std::string& description, bool pushed, bool tap);
  void SetLabels(int titleIdx, int leftBtnIdx, int rightBtnIdx);
  void ShowLeaveBattle(Action onConfirm, Action onCancel, Action onClose);
  void Finish(Action first);

  bool closeAsCancel_ = false;
};
