#pragma once

#include <array>
#include <memory>
#include <vector>

#include "frame/ModalScreen.h"
#include "core/InventoryItemInfo.h"
#include "engine/Vec2.h"

class ScreenBuilder;
class UI_BattlePassItem;
class UI_BattlePassLevelMenu;
class UI_CurrencyItem;
namespace DatabaseStore {
class BattlePassRewardData;
}
namespace engine {
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

// The battle pass: three families of ladders (level, stage, tier), a ladder
// per grade, and on each step a free and a premium reward to claim one by
// one or all at once, with badges where rewards wait. A long ladder is drawn
// with nine step cells that move along as it scrolls.
class Popup_BattlePass : public ModalScreen {
 public:
  static constexpr int boxDisplayCount = 9;
  static constexpr float kCellWidth = 150;
  static constexpr float kCellHeight = 400;
  static constexpr float kInterval = 160;
  static constexpr float kLead = 50;  // how far a column may scroll out before its cell moves
  static constexpr engine::Vec2 kFirstPos{80, -205};

  static Popup_BattlePass* Instance() { return instance_; }

  std::array<engine::GameObject*, 3> goLeftCheck{};
  std::array<engine::GameObject*, 3> goLeftAlarms{};
  std::vector<UI_BattlePassLevelMenu*> topMenus;
  engine::Text* textLevel = nullptr;
  engine::Text* textMilageReward = nullptr;
  engine::GameObject* goPassPurchasedOff = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::Transform* content = nullptr;
  std::vector<UI_BattlePassItem*> boxList;
  std::vector<UI_CurrencyItem*> currency;
  int nowTab = 1;
  int nowTopMenu = 1;
  bool isScrollInited = false;
  int nowCol = -1;
  int maxCol = -1;
  std::vector<std::shared_ptr<DatabaseStore::BattlePassRewardData>> infos;

  // The first column shown at content position x for n steps.
  static int StartColumn(float x, int n, float interval, float lead);
  // The column cell i shows when the first shown column is start.
  static int CellColumn(int cell, int start);

  void Build(ScreenBuilder& ui);
  void Show();
  void InitScroll();
  void OnClickTab(int num);
  void OnClickTopMenu(int num);
  void ChangeTab(int idx);
  void SetPurchaseBtn();
  void OnScroll();
  void OnClickReceiveBtn(const DatabaseStore::BattlePassRewardData& data, bool isFree);
  void OnClickReceiveAllBtn();
  void RefreshBoxes();
  void RefreshCurrency();
  void RefreshAlarms();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowRewards(const std::vector<InventoryItemInfo>& rewards);
  static inline Popup_BattlePass* instance_ = nullptr;
};
