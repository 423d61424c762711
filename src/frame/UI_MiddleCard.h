#pragma once

#include <array>
#include <functional>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "frame/IPooledCard.h"

class CardInfo;
class ScreenBuilder;
class UI_CardFace;
namespace DatabaseCard {
class CardData;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

enum class E_CardAppointmentState { none = 0, inBattle = 1 };

// The middle card tile: a card face with the copies gauge under it, the
// state label, the selection light, the remove mark of a troop slot, the
// lock of a card not owned and the new-card badge; or one of two empty
// looks (an empty troop slot, an empty list cell). It shows and never
// changes the record. The troop grid's pooled view places it.
class UI_MiddleCard : public engine::Component, public IPooledCard {
 public:
  static constexpr int kInBattleText = 10014;
  static constexpr int kRelationshipText = 66010;

  int orderNum = 0;
  int card_idx = 0;
  engine::Vec2 orderVector_;
  engine::Transform* rtSlot_ = nullptr;
  engine::GameObject* goCardInner = nullptr;
  std::array<engine::GameObject*, 2> emptyCards{};
  UI_CardFace* face = nullptr;
  engine::GameObject* goEnforcement = nullptr;
  engine::Text* textLevel = nullptr;
  engine::GameObject* lightForSelect = nullptr;
  engine::GameObject* textStateGo = nullptr;
  engine::Text* textState = nullptr;
  engine::GameObject* goSubtraction = nullptr;
  engine::GameObject* goLock = nullptr;
  engine::GameObject* goGauge = nullptr;
  engine::Image* imgGaugeFilled = nullptr;
  engine::Text* textGaugeCount = nullptr;
  engine::GameObject* goAlarm = nullptr;
  engine::Button* btn = nullptr;
  bool isSelected = false;
  bool isSlot = false;

  void Build(ScreenBuilder& ui);

  void SetCardInTroopFormation(const DatabaseCard::CardData* data);
  void SetCardByCardInfo(const CardInfo* info, bool isGray, bool isSlot);
  void SetCardWithCompound(const CardInfo* info, bool isContainCount);
  void SetCardWithRelationship(const CardInfo* info, int relationshipLevel);
  void SetCardWithoutInfo(const DatabaseCard::CardData* data, bool isGray);
  void SetCardWithoutInfo(const DatabaseCard::CardData* data, int enforcement);
  void RefreshLevel();
  void RefreshCount(int compoundCount);
  void HideGauge(bool isHide);
  void SetPosNum(int num);
  void SetState(E_CardAppointmentState state);
  bool SetLight(int idx, bool isDescriptionOn);
  void SetOnClickAction(std::function<void()> action);

  // IPooledCard
  engine::Vec2 orderVector() const override { return orderVector_; }
  engine::Transform* rtSlot() const override { return rtSlot_; }
  void SetShown(bool shown) override;

 private:
  void SetEmpty();
  void Fill(const DatabaseCard::CardData& row, int level, int stars, bool grey);
  void SetGauge(int copies, int needed);
  void SetStars(int enforcement);
};
