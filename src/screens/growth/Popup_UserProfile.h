#pragma once

#include <array>
#include <vector>

#include "frame/ModalScreen.h"
#include "engine/Object.h"

class Popup_ChangeProfileImage;
class ScreenBuilder;
class UI_RewardItem;
class UI_TierBattleStageBox;
namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

// The profile: the player's name, level and tier with the 24 stat lines
// (info tab), and the ladder of tiers with the daily tier reward and the
// door to the tier battle (tier tab). The reward rules are TierReward's.
class Popup_UserProfile : public ModalScreen {
 public:
  static constexpr int kStatLines = 24;
  static constexpr int kTierRows = 5;
  // Rows are placed and counted with the same step, so the shown rows never drift from the scroll.
  static constexpr float kTierRowStep = 216;
  static constexpr int kTierLockedGate = 36;
  static constexpr int kTierFormat = 42;
  static constexpr int kRewardTitle = 99068;
  static constexpr int kClaimFirst = 99058;

  engine::Text* textName = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textTier = nullptr;
  engine::Image* imgProfileImage = nullptr;
  std::array<engine::GameObject*, 2> goCheck{};
  std::array<engine::GameObject*, 2> tabBtns{};
  engine::GameObject* goInfoPanel = nullptr;
  engine::GameObject* goTierBattlePanel = nullptr;
  std::vector<engine::Text*> textTypes;
  std::vector<engine::Text*> textValues;
  std::vector<engine::GameObject*> buffLines;
  engine::ScrollRect* scrollStageBox = nullptr;
  std::array<UI_TierBattleStageBox*, kTierRows> boxList{};
  int nowRow = -1;
  int maxRow = 0;
  engine::GameObject* goTierAlarm = nullptr;
  std::array<UI_RewardItem*, 2> tierRewards{};
  engine::GameObject* tierRewardBtn = nullptr;
  engine::Image* imgTierRewardBtn = nullptr;
  engine::GameObject* tierBattleBtn = nullptr;
  engine::GameObject* closeBtn = nullptr;

  void Build(ScreenBuilder& ui);

  void Show();
  void OnClickTab(int num);
  void ShowInfo();
  void ShowTierBattle();
  void OnScrollTier(bool isForce);
  // The first shown ladder row for a content offset.
  static int RowAt(float contentY, int maxRow);
  void RefreshTierReward();
  void OnClickTierReward();
  void OnClickTierBattleBtn();
  void OnClickProlfile();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }

 private:
  void FillHeader(bool colourTier);
  void FillLines();
  int TierRowCount() const;
  engine::Handle<Popup_ChangeProfileImage> picker_;
};
