#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/ModalScreen.h"
#include "player/E_Gacha.h"

class ScreenBuilder;
class UI_GachaLevelRewardBox;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The information popup of one gacha kind: its level and the draws to the
// next, a box per level reward marked claimed, claimable or not reached, the
// claim button that takes every reached reward at once, and the link to the
// probability page.
class Popup_GachaInfomation : public ModalScreen {
 public:
  static constexpr int kBoxCount = 9;  // levels 2 to 10
  static constexpr int kRewardTitle = 60021;

  E_Gacha type = E_Gacha::card;
  engine::Text* textLevel = nullptr;
  engine::Text* textCount = nullptr;
  engine::Image* imgCountFilled = nullptr;
  std::vector<UI_GachaLevelRewardBox*> rewards;
  engine::Image* imgBtn = nullptr;
  engine::GameObject* btnGetReward = nullptr;
  std::array<engine::GameObject*, 2> goBtns{};

  void Build(ScreenBuilder& ui);

  // Opens the popup on a kind (one back-key entry however often it refills).
  void Show(E_Gacha type);
  // Fills it from the record.
  void Refresh();
  void OnClickGetRewardBtn();
  void OnClickDetailBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

 private:
};
