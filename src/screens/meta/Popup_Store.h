#pragma once

#include <array>
#include <vector>

#include "frame/ModalScreen.h"
#include "frame/E_UiDisplayType.h"

class ScreenBuilder;
class UI_CurrencyItem;
class UI_StoreProduct;
namespace engine {
class GameObject;
}

// The store: five pages (buffs, packages, goods, mileage, diamonds) of
// product cells, its own currency counters, and buying with diamonds or
// mileage within each product's limit. While it is open the top bar shows
// its store layout; closing puts the bar back as it was.
class Popup_Store : public ModalScreen {
 public:
  static constexpr int kTabCount = 5;
  static constexpr int kNotSoldText = 124024;

  static Popup_Store* Instance() { return instance_; }
  // The store rows of each page.
  static const std::array<std::vector<int>, kTabCount>& PageRows();

  std::array<engine::GameObject*, kTabCount> goTabCheck{};
  std::array<engine::GameObject*, kTabCount> scrolls{};
  std::vector<UI_StoreProduct*> products;  // of the pages shown so far
  std::vector<UI_CurrencyItem*> items;
  int nowTabNum = 1;
  E_UiDisplayType oriType = E_UiDisplayType::none;

  void Build(ScreenBuilder& ui);
  void Show();
  // Show past the popup gate.
  void Open();
  void OnclickTab(int idx);
  void RefreshTabs();
  void SetBuffTab();
  void SetPackageTab();
  void SetCurrencyTab();
  void SetMileageTab();
  void SetDiaTab();
  void RefreshCurrency();
  void RefreshProducts();
  bool OnClickPurchaseBtn(int idx);
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPage(int tab);
  void BuildPage(int tab);
  std::array<bool, kTabCount> pageBuilt_{};
  static inline Popup_Store* instance_ = nullptr;
};
