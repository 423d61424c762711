#pragma once

#include <array>
#include <vector>

#include "frame/ModalScreen.h"
#include "services/RankingInfo.h"

class ScreenBuilder;
class UI_CardFace;
class UI_ItemCell;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Another player's troop as the ranking reported it, read only: tier,
// level and name, the leader card, the equipped weapon and horse, and one
// card per troop slot. Whatever the summary holds, a card, item or tier the
// tables lack is left out, never trusted.
class Popup_RankingUserDetail : public ModalScreen {
 public:
  static constexpr int kSlots = 8;
  static constexpr int kLevelText = 11301;

  engine::Text* textGrade = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textName = nullptr;
  UI_CardFace* leaderCard = nullptr;
  std::array<UI_ItemCell*, 2> equips{};
  std::array<engine::Text*, 2> equipRanks{};
  std::vector<UI_CardFace*> cards;

  void Build(ScreenBuilder& ui);

  void Show(const RankingInfo* entry);
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  bool isShown() const;
  // The cells shown now.
  int shownCards() const;

 private:
  void SetLeader(const UserDataForRanking& data);
  void SetEquip(int index, int value);
  void SetCard(int index, int value);
};
