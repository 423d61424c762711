#pragma once

#include <vector>

#include "data/E_Grade.h"
#include "frame/ModalScreen.h"
#include "engine/Routine.h"

class ScreenBuilder;
class UI_GachaRewardItem;
namespace engine {
class GameObject;
}

// The result of a card compound: the drawn cards revealed one by one on
// result tiles, a card above the compounded grade with its success flash.
// The cards are the player's already; the popup only shows them.
class Popup_CompoundReward : public ModalScreen {
 public:
  static constexpr int kBoxCount = 10;
  static constexpr int kPerRow = 5;
  static constexpr float kStartWait = 0.33f;
  static constexpr float kRareWait = 0.1f;
  static constexpr float kWait = 0.01f;

  std::vector<UI_GachaRewardItem*> boxes;
  engine::GameObject* closeBtn = nullptr;
  std::vector<int> shown;  // the cards of the running or last reveal

  void Build(ScreenBuilder& ui);
  void ShowCompound(const std::vector<int>& cards, E_Grade defaultGrade);
  // Lays the boxes out in up to two centred rows of five.
  void SetItemPos(int count);
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // Every card of the reveal is on its tile.
  bool isRevealed() const { return revealed_; }

 private:
  engine::Routine IECardSpawnRoutine(std::vector<int> cards, E_Grade defaultGrade);
  engine::RoutineHandle nowSpawnRoutine;
  bool revealed_ = false;
};
