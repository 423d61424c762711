#pragma once

#include <array>
#include <vector>

#include "frame/ModalScreen.h"
#include "player/E_InventoryItemType.h"

class ScreenBuilder;
class UI_TreasureBox;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The treasure and book screen: a tab per group, each a list of its eight
// items. A level-up try spends a spare copy and succeeds by chance; a maxed
// item's copy can become a copy of another item of the group, and once the
// whole group is maxed copies sell for diamonds. The rules are
// TreasureRules'; the bonuses shown are the ones the stats apply.
class Popup_TreasureNew : public ModalScreen {
 public:
  static constexpr int kRowCount = 9;
  static constexpr int kShownRows = 8;
  static constexpr int kSaleQuestion = 30020;
  static Popup_TreasureNew* Instance() { return instance_; }

  E_InventoryItemType type = E_InventoryItemType::treasure;
  std::array<engine::GameObject*, 2> goButtonBackgrounds{};
  std::array<engine::GameObject*, 2> goTabAlarms{};
  std::array<engine::GameObject*, 2> btnTabs{};
  engine::Transform* rtScrollContentsParent = nullptr;
  std::vector<UI_TreasureBox*> items;
  bool isInited = false;

  void Build(ScreenBuilder& ui);

  void Show();
  void Show(E_InventoryItemType type);
  void OnClickTab(int num);
  void RefreshItems();
  void RefreshAlarms();
  // One try on item idx: false when refused; success tells whether the level rose.
  bool OnClickLevelUpBtn(int idx, bool& success);
  void OnClickCompoundBtn(int idx);
  void OnClickSellBtn(int idx);
  UI_TreasureBox* GetBox(int idx);
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  static inline Popup_TreasureNew* instance_ = nullptr;
};
