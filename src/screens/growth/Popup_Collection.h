#pragma once

#include <array>
#include <functional>

#include "frame/ModalScreen.h"

class Popup_Collection_Buff;
class Popup_Collection_Relationship;
class ScreenBuilder;
namespace engine {
class GameObject;
}

// The collection popup: three tabs (equipment collections, card
// relationships, card compound) with their badges. It counts the opening
// quest on every tab shown and has every stat recomputed once, when it
// closes.
class Popup_Collection : public ModalScreen {
 public:
  enum class E_Collection { equip = 0, relationship = 1, compound = 2, NONE = 3 };

  // The compound page, built by its own screen into the page's area.
  struct CompoundPage {
    std::function<void(engine::GameObject* area)> build;
    std::function<void()> show;
    std::function<void()> resetFilter;
  };
  static CompoundPage& compoundPage();

  std::array<engine::GameObject*, 3> tabBtns{};
  std::array<engine::GameObject*, 3> leftTabsCheck{};
  std::array<engine::GameObject*, 3> goAlarms{};
  Popup_Collection_Relationship* relationshipPopup = nullptr;
  engine::GameObject* compoundPopup = nullptr;
  Popup_Collection_Buff* buffPopup = nullptr;
  E_Collection nowType = E_Collection::NONE;

  void Build(ScreenBuilder& ui);

  void Show(E_Collection type);
  void OnClickTabBtn(int num);
  void RefreshAlarms();
  void OnClickQuestionBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(E_Collection::relationship); }

 private:
  bool compoundBuilt_ = false;
};
