#pragma once

#include <functional>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

// The dialog of a stage's first clear: the stage number, the first-clear rewards (already in
// the record: the battle grants them) in rows of five that scroll when there are more, and the
// battle's three-second count-down, after which the battle confirms it unless the player
// confirms first. The battle owns that clock; the dialog only shows the seconds it is told.
// Its close action, which hands control back to the battle, runs exactly once per showing.
class Popup_StageClear : public ModalScreen {
 public:
  static constexpr int kRowLength = 5;
  static constexpr float kCellHeight = 190;
  static constexpr float kRowHeight = 200;
  static constexpr int kTitleText = 117001;
  static constexpr int kCountDownText = 9001;
  static constexpr int kConfirmText = 90001;
  static constexpr int kCountDownSeconds = 3;

  engine::Text* textStageName = nullptr;
  engine::Text* textStageNum = nullptr;
  engine::Text* textDescription = nullptr;
  std::vector<UI_RewardItem*> rewardItems;
  engine::GameObject* btnConfirm = nullptr;
  // The count-down may still confirm.
  bool isRoutineDo = false;
  std::function<void()> onClose;

  void Build(ScreenBuilder& ui);

  // Opens the dialog over the rewards (none for an empty dialog that still counts down) with
  // the stage number of the running stage battle.
  void Show(const std::vector<InventoryItemInfo>& rewards, std::function<void()> close);
  void SetStageNumber(int chapter, int stage);
  // The count-down line: the seconds the battle has left before it confirms.
  void SetSecond(int second);
  // Height of the scrolled rows for count rewards: one row shows without scrolling.
  static float RowsHeight(int count);
  // Fills one cell per reward, adding cells and rows as needed; hides the rest.
  void SetReward(const std::vector<InventoryItemInfo>& rewards);
  // The confirm button and the back key.
  void OnClickConfirmBtn();
  void OnBackKey() override { OnClickConfirmBtn(); }
  // Hides the dialog without its close action: the battle closed it on its own clock.
  void Dismiss();
  // Cells in use, in reward order.
  int shownCount() const { return shownCount_; }

 private:
  void AddCells(int count);

  engine::ScrollRect* scroll_ = nullptr;
  engine::GameObject* rowsParent_ = nullptr;
  std::vector<engine::GameObject*> rows_;
  int shownCount_ = 0;
};
