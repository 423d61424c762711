#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/EscAction.h"
#include "frame/ModalScreen.h"
#include "player/UserInfoInventory.h"

class CardSlot;
class ScreenBuilder;
class ScrollViewForPool;
class UI_BigCard;
class UI_MiddleCard;
class UI_SkillInfo;
class UI_TroopFormationDescription;
enum class E_CardAppointmentState;
namespace DatabaseCard {
class CardData;
}
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The troop formation: which of the four troops is current, which leader
// leads it and which owned heroes sit in its eight card slots, over a
// pooled grid of every card of the tables. The left side shows the leader
// panel with the chosen leader's five skills, or the card detail panel.
// Closing after a change stores the current troop, saves, and has the stage
// battle rebuild its party.
class Popup_TroopFormationNew : public ModalScreen {
 public:
  static constexpr int kSlotCount = 8;
  static constexpr int kLeaderTitle = 10108;
  static constexpr int kCardTitle = 10109;
  static constexpr float kRowHeight = -260;
  static constexpr float kTileScale = 0.8f;

  engine::Transform* rtInfoBtn = nullptr;
  int nowTroopNum = 0;
  std::array<engine::Text*, 3> textStoneCount{};
  std::array<CardSlot*, kSlotCount> slots{};
  std::array<engine::Image*, 4> imgTabBtns{};
  engine::Transform* rtScrollContentsParent = nullptr;
  std::vector<UI_MiddleCard*> inventoryCardsAvilable;
  std::vector<UI_MiddleCard*> inventoryCardsInInventory;
  ScrollViewForPool* scrollView = nullptr;
  bool isChanged = false;
  engine::Text* textLeftTitle = nullptr;
  engine::GameObject* leftLeaderPopup = nullptr;
  engine::GameObject* leftDescriptionPopup = nullptr;
  engine::GameObject* leftCloseBtn = nullptr;
  std::array<engine::Text*, 3> textLeaderNames{};
  std::array<UI_BigCard*, 3> leaderBigCards{};
  std::array<UI_SkillInfo*, 5> leaderSkillInfos{};
  UI_TroopFormationDescription* description = nullptr;
  engine::GameObject* goPopupTypeInformation = nullptr;
  bool isInited = false;
  bool isDescriptionOn = false;
  engine::Transform* trCloseBtn = nullptr;
  bool isTutorialDone = false;
  std::vector<UserInfoInventory::TroopInfo*> tempTroops;
  std::function<void()> onClose;

  void Build(ScreenBuilder& ui);

  // Opens unless popups are banned now (toast 21).
  void Show();
  // Opens without asking the popup gate.
  void Open();
  void OnClickClose();
  void OnBackKey() override { OnClickClose(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }
  void OnClickConfirmBtn() { OnClickClose(); }
  void OnClickTroopTapBtn(int troop);
  void OnClickLeader(int num);
  void OnClickSlot(int slotNum);
  void OnClickSelectedSlot(int order);
  void OnClickInventoryCard(UI_MiddleCard* middleCard);
  void OnClickLeftCloseBtn();
  void OnClickQuestionBtn();
  void OnClickTypeInformation();
  void OnClickTypeInformationCloseBtn();
  void OnClickAddDiaBtn();
  void OnClickAddStoneBtn() {}
  void SetState(bool isDescriptionOn, bool isNoCard);
  void RefreshSlot();
  void RefreshSort();
  void RefreshCurrency();
  void RefreshLeaderInfo();
  void SetTempArrow(bool isOn);
  void ChangeAppointmentInfo(int slotNum, int cardIdx);
  std::vector<int>& GetOverridedSlot(int troopNum);
  E_CardAppointmentState SearchCardState(int inventory_idx);
  UI_MiddleCard* SpawnCard();
  void ReturnCard(UI_MiddleCard* card);
  void ReturnAllInventory();
  void InitSlot();
  void RefreshTabs();
  void SetLeftPopup(bool isDescriptionOn);
  void Init();
  UserInfoInventory::TroopInfo& nowTroopInfo();
  void SetTroop(int troop) { nowTroopNum = troop; }
  // The troop step of the tutorial (main quest 4): the arrow on the first owned card, then on
  // the first free slot once its detail shows, then on the close button once it is placed.
  void SetTutorial();
  // The grid's content height for n card rows.
  static float ContentHeight(int cardCount);

 private:
  EscAction TypeInformationCloseAction();
  UI_MiddleCard* NewTile();
  // Hands the cells of the shown rows to the pooled tiles.
  void ShowCells(int row);
  void BindTile(UI_MiddleCard* tile, int cell);
  // Every card row of the grid in order, padded with empty cells to full rows.
  std::vector<const DatabaseCard::CardData*> cells_;
  bool rebindAll_ = false;
  int lightIdx_ = 0;
  bool lightOn_ = false;
  engine::GameObject* tileParent_ = nullptr;
};
