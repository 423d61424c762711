#pragma once

#include <array>
#include <vector>

#include "frame/ModalScreen.h"
#include "player/E_InventoryItemType.h"

class HoldToRepeat;
class ScreenBuilder;
class UI_ItemBox;
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The equipment screen: a weapon tab and a horse tab, each a grid of the
// twenty items of its kind, owned or not, and the selected item's
// description: level and cap, upgrade stars and copies, owned and equipped
// bonuses now and at the next level. The player levels (tap or hold),
// upgrades, combines one item or the whole tab, and equips. The rules are
// EquipmentRules'; the sum line shows the stats the calculation applies.
class Popup_EquipmentNew : public ModalScreen {
 public:
  static constexpr int kCellCount = 20;
  static constexpr int kTabLocked = 15;
  static Popup_EquipmentNew* Instance() { return instance_; }

  E_InventoryItemType type = E_InventoryItemType::weapon;
  int nowSelectedType = 201;
  int nowIdx() const { return nowSelectedType; }
  int nowRank() const { return nowSelectedType % 100; }
  std::vector<UI_ItemBox*> items;
  engine::Transform* rtScrollContentsParent = nullptr;
  std::array<engine::GameObject*, 2> goButtonBackgrounds{};
  std::array<engine::GameObject*, 2> goTabAlarms{};
  std::array<engine::GameObject*, 2> btnTabs{};
  engine::Text* textBuffTotal = nullptr;
  UI_ItemBox* selectedItem = nullptr;
  engine::Text* textItemName = nullptr;
  engine::Text* textItemRank = nullptr;
  engine::Text* textItemLevel = nullptr;
  std::array<engine::GameObject*, 2> goCompoundBtnActive{};
  engine::Image* imgEnforcementFilled = nullptr;
  engine::Text* textEnforcementFilled = nullptr;
  engine::Text* textLevelUpBtnPrice = nullptr;
  engine::Image* imgLevelUpCurrency = nullptr;
  engine::GameObject* goLevelUpBtnOff = nullptr;
  engine::GameObject* btnLevelUp = nullptr;
  engine::Image* imgLevelUpBtnBackground = nullptr;
  engine::GameObject* btnEnforcement = nullptr;
  engine::GameObject* btnCompound = nullptr;
  engine::GameObject* btnCompoundAll = nullptr;
  engine::GameObject* goBtnEquipOn = nullptr;
  engine::Text* textBtnEquipOn = nullptr;
  engine::GameObject* goBtnEquipOff = nullptr;
  std::array<engine::GameObject*, 3> goBuffPossessions{};
  std::array<engine::Text*, 3> textBuffPossessionNames{};
  std::array<engine::Text*, 3> textBuffPossessionValues{};
  std::array<engine::Text*, 3> textBuffPossessionValuesNext{};
  std::array<engine::GameObject*, 3> goBuffEquips{};
  std::array<engine::Text*, 3> textBuffEquipNames{};
  std::array<engine::Text*, 3> textBuffEquipValues{};
  std::array<engine::Text*, 3> textBuffEquipValuesNext{};
  HoldToRepeat* holdLevelUp = nullptr;
  bool isInited = false;

  void Build(ScreenBuilder& ui);

  void Show(bool isWeapon);
  void Show(E_InventoryItemType type);
  void OnClickTab(int num);
  void RefreshAll();
  void RefreshGetReward() { RefreshAll(); }
  void RefreshSum();
  void RefreshItems();
  void SetDescription(int rank);
  void OnClickItemBtn(int idx);
  // One level-up try; false when refused (which ends holding).
  bool OnClickLevelUpBtn();
  void OnClickEnforcementBtn();
  void OnClickCompoundBtn();
  void OnClickCompoundAllBtn();
  void OnClickEquipBtn();
  void OnClickQuestionBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(true); }
  // The text of the sum line of a tab.
  static std::string SumLine(E_InventoryItemType type, const std::array<float, 3>& sums);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  void BuildDescription(ScreenBuilder& ui);
  void BuildEffects(ScreenBuilder& ui);
  void SetEffects(int level, int absoluteCap);
  engine::GameObject* cellParent_ = nullptr;
  static inline Popup_EquipmentNew* instance_ = nullptr;
};
