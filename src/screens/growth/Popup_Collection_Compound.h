#pragma once

#include <array>
#include <vector>

#include "data/E_Grade.h"
#include "engine/Component.h"
#include "player/CardCompound.h"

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
// press; the reward popup then shows the cards already granted.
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

 private:
  void SetNowGrade(E_Grade grade);
  void ResetCompound();
  std::vector<int> listed_;  // card ids of the tiles in use
  engine::GameObject* shade_ = nullptr;
  engine::GameObject* window_ = nullptr;
};
