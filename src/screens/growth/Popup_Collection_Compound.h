#pragma once

#include <array>
#include <vector>

#include "data/E_Grade.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "player/CardCompound.h"

class Popup_CompoundReward;
class ScreenBuilder;
class UI_CardFace;
namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The compound page of the collection: the player's cards of one grade with
// their spare copies, sets of four that take them, auto fill, and the
// compound button. The merge itself is CardCompound's and happens at the
// press, so the cards are granted even if the page closes; the sets clear
// after a moment and the result popup then reveals the cards.
class Popup_Collection_Compound : public engine::Component {
 public:
  static constexpr int kSetCount = 3;
  static constexpr int kGradeCount = 5;
  static constexpr int kRateText = 20029;
  static constexpr const char* kPartlyFilled =
      "Can't compound. Please fill cards in rest space of compound set.";

  std::array<engine::GameObject*, kGradeCount> goFilterCheck{};
  std::vector<UI_CardFace*> inventoryCards;  // tiles in list order, pooled
  std::vector<engine::Text*> inventoryCounts;
  std::array<std::array<UI_CardFace*, CardCompound::kSlots>, kSetCount> setCards{};
  std::array<engine::Text*, kSetCount> textGrade{};
  engine::GameObject* goCardNoText = nullptr;
  engine::GameObject* compoundBtn = nullptr;
  engine::GameObject* autoBtn = nullptr;
  engine::Text* textRate = nullptr;
  engine::Transform* rtScrollContentsParent = nullptr;
  std::vector<CardCompound::Set> compoundSets = std::vector<CardCompound::Set>(kSetCount);
  E_Grade nowGrade = E_Grade::normal;
  // Presses before this engine time are ignored while a compound plays.
  float aniEndTime = 0;
  static constexpr float kPressBlock = 1.1f;
  float gradeCloseTime = 0.4f;
  float popupOpenTime = 0.8f;

  void Build(ScreenBuilder& ui);
  // The page built into the collection popup's tab area: without its own dim layer, window
  // frame and title, drawn smaller so that it fits the area.
  static Popup_Collection_Compound* MakeInPage(engine::GameObject* area);

  void Show();
  void OnClickFilter(int num);
  void OnClickAutoBtn();
  void OnClickCompoundBtn();
  void OnClickInventoryCard(int position);
  void Pop(int set, int order);
  void RefreshSort();
  void RefreshCompound();
  void RefreshBtns();
  // The result popup, made on first use.
  Popup_CompoundReward* RewardPopup();

 private:
  engine::Routine IEDirection(std::vector<int> results, E_Grade defaultGrade);
  engine::Handle<Popup_CompoundReward> rewardPopup_;
  engine::RoutineHandle direction_;
  void SetNowGrade(E_Grade grade);
  void ResetCompound();
  std::vector<int> listed_;  // card ids of the tiles in use
  engine::GameObject* shade_ = nullptr;
  engine::GameObject* window_ = nullptr;
};
