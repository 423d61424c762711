/*
 * Declares the component behind a single collection row that can show either of two table types.
 * Each overload of Set takes one kind of row, and the matching shared pointer keeps that row alive
 * for as long as the component holds it. The widget pointers are raw and start null, so they have
 * to be assigned before code that fills the row uses them.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"

class Popup_Collection_Relationship;
class ScreenBuilder;
class UI_ItemCell;
class UI_MiddleCard;
namespace DatabaseCard {
class CollectionData;
}
namespace DatabaseEquipment {
class EquipmentCollectionData;
}
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the collection page: a card relationship or an equipment
// collection with its members, level stars, bonus, and the button that
// starts or raises it.
class UI_RelationshipSet : public engine::Component {
 public:
  static constexpr int kMemberCount = 5;
  static constexpr int kStarCount = 5;
  static constexpr int kNotStartedText = 90203;
  static constexpr int kMaxText = 11302;
  static constexpr int kNotReadyText = 90201;

  Popup_Collection_Relationship* popup = nullptr;
  // The empty braces matter: they start every slot at null, where a plain std::array of pointers
  // would hold garbage.
  std::array<UI_MiddleCard*, kMemberCount> cards{};
  std::array<UI_ItemCell*, kMemberCount> items{};
  std::array<engine::GameObject*, kMemberCount> needEnforcement{};
  engine::GameObject* goStarParent = nullptr;
  std::array<engine::Image*, kStarCount> goGradeStarsOn{};
  engine::Text* textTitle = nullptr;
  engine::Text* textBuffType = nullptr;
  engine::Text* textBuff = nullptr;
  engine::Text* textState = nullptr;
  std::array<engine::GameObject*, 2> btns{};
  engine::Text* textOffBtn = nullptr;
  // A shared_ptr member can be declared with a forward-declared class, so this header needs
  // neither table header.
  std::shared_ptr<DatabaseCard::CollectionData> data;
  std::shared_ptr<DatabaseEquipment::EquipmentCollectionData> equipdata;
  bool isEquipColection = false;
  int level = -1;  // the record's level, -1 when not started
  int myMinimumEnforcement = -1;
  double starAniEndTime = 0;
  engine::GameObject* members_ = nullptr;

  void Build(ScreenBuilder& ui);

  void Set(std::shared_ptr<DatabaseCard::CollectionData> row);
  void Set(std::shared_ptr<DatabaseEquipment::EquipmentCollectionData> row);
  void OnClickLevelUpBtn();
  void OnClickDetailBtn();

 private:
  void MakeCards();
  void MakeItems();
  void HideMembers();
  void Finish(int buffIdx, float start, float increase, int nameIdx, bool possible);
  void SetStars();
};
