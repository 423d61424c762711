#pragma once

#include <functional>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class Text;
}

// A small question that shows a price as an item cell and runs the caller's
// actions: opening the next hero card slot for pearls, or resetting the
// growth points for diamonds. The callers check the balance and pay in their
// confirm action; the close action runs on every closing, after a
// confirmation too.
class Popup_InventoryQuestion : public ModalScreen {
 public:
  static constexpr int kOpenSlot = 90055;
  static constexpr int kOpenSlotSub = 90056;
  static constexpr int kGrowthReset = 40006;
  static constexpr int kGrowthResetPriceRow = 18;

  static Popup_InventoryQuestion* Instance() { return instance_; }

  engine::Text* textDescription = nullptr;
  engine::Text* textDescriptionSub = nullptr;
  UI_RewardItem* reward = nullptr;
  std::function<void()> onComplete;
  std::function<void()> onClose;

  void Build(ScreenBuilder& ui);

  void ShowOpenSlot(std::function<void()> onComplete, std::function<void()> onClose);
  void ShowLevelupInit(std::function<void()> onComplete);
  void OnClickOkBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

  // The pearls that open slot n, and the growth reset's diamonds (whole numbers, never below 0).
  static int SlotPrice(int slot);
  static int GrowthResetPrice();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Open();
  static inline Popup_InventoryQuestion* instance_ = nullptr;
};
