#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "player/CardInfo.h"

class HoldToRepeat;
class Popup_Enforcement;
class Popup_StampInfo;
class Popup_TroopFormationNew;
class UI_TroopFormationStampBox;
class ScreenBuilder;
class UI_BigCard;
class UI_SkillDetail;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The card detail panel on the left of the troop screen: one hero card,
// owned or not yet owned, with its owned-stat bonus, copies gauge, skill and
// stamps, and the buttons that raise its level (enchant stones of its
// attribute), upgrade it (copies and pearls) and re-roll its stamps (dice).
class UI_TroopFormationDescription : public engine::Component {
 public:
  Popup_TroopFormationNew* popup = nullptr;
  bool isNoCard = true;
  UI_BigCard* bigCard = nullptr;
  engine::Text* textName = nullptr;
  UI_SkillDetail* skillDetail = nullptr;
  engine::Image* imgCardCountFilled = nullptr;
  engine::Text* cardCount = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textHoldTitle = nullptr;
  engine::Text* textStatusBuffValue = nullptr;
  engine::GameObject* btnCompound = nullptr;
  engine::GameObject* btnEnforcementUp = nullptr;
  engine::GameObject* btnLevelUp = nullptr;
  engine::GameObject* btnLevelUpMax = nullptr;
  engine::Image* imgLevelUpCurrency = nullptr;
  engine::Text* textLevelUp = nullptr;
  engine::Text* textEnforcementUp = nullptr;
  std::array<UI_TroopFormationStampBox*, CardInfo::kStampCount> stampBoxes{};
  std::array<engine::GameObject*, 2> goDiceChangeBtn{};  // unavailable, available look
  std::vector<engine::Text*> textDice;
  HoldToRepeat* holdDice = nullptr;
  // The card shown: the record's own, or a fresh one for a card not owned.
  HoldToRepeat* holdLevelUp = nullptr;
  CardInfo* nowItem = nullptr;
  CardInfo notOwned;
  std::string starTrigger;  // last star animation asked for

  void Build(ScreenBuilder& ui);

  void SetCardDescriptionByInventoryItem(CardInfo* item, bool isAfterEnforcementUp);
  void SetNoCard(int cardIdx);
  // One level-up; false on a refusal (which stops a held press).
  bool OnClickLevelUp();
  void OnClickEnforcementBtn();
  // The confirmed upgrade.
  void EnforcementUp();
  void OnClickCompoundBtn();
  void RefreshCardSkill();

  void RefreshStamps();
  void OnClickLock(int order);
  // One re-roll; false on a refusal or a question (which stops a held press).
  bool OnClickChangeBtn();
  void FillEmptyStamp();
  void OnClickInfoBtn();
  // The world chat line of a grade-5 upgrade; the chat shows its lines as
  // plain text, so player and card names go in as written.
  static std::string UpgradeAnnouncement(const std::string& displayName,
                                         const std::string& cardName, int enforcementBefore);
  // "{0} / {1}" with "99+" from 100 copies on.
  static std::string CopiesText(int copies, int needed);

 private:
  void Reroll();
  engine::Handle<Popup_Enforcement> enforcement_;
  engine::Handle<Popup_StampInfo> stampInfo_;
};
