#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "frame/ModalScreen.h"
#include "engine/Vec2.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

// The popup that shows what the player just received, or hero cards after
// combining cards: up to ten cells in two centred rows of five; a bigger
// reward adds rows of five below, which scroll, so no item goes unseen. A
// caller may set onClose after a show; it runs at the next close only.
class Popup_Reward : public ModalScreen {
 public:
  static constexpr int kCellCount = 10;
  static constexpr int kRowLength = 5;
  static constexpr float kRowHeight = 200;
  // The cell area's height: two rows show without scrolling.
  static constexpr float kAreaHeight = 440;
  static constexpr int kCompoundTitle = 20006;

  engine::Text* textTitle = nullptr;
  std::vector<UI_RewardItem*> items;
  std::function<void()> onClose;

  void Build(ScreenBuilder& ui);

  void Show(const std::vector<InventoryItemInfo>& item, const std::string& title);
  void Show(const InventoryItemInfo& item, const std::string& title);
  void ShowCompound(const std::vector<int>& items);

  // Places every cell for count shown items, adding cells when there are
  // fewer than count.
  void SetItemPos(int count);
  static engine::Vec2 CellPosition(int cell, int count);
  // Height of the scrolled rows for count items, at least the cell area's.
  static float RowsHeight(int count);
  void ReturnAll();
  // The close button and the back key.
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  void AddCells(int count);
  void Open(int count, const std::string& title);

  engine::ScrollRect* scroll_ = nullptr;
  engine::Transform* rows_ = nullptr;
};
