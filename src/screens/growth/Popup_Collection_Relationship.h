#pragma once

#include <vector>

#include "engine/Component.h"

class Popup_Collection;
class Popup_Collection_Buff;
class ScreenBuilder;
class UI_RelationBuffSet;
class UI_RelationshipSet;
namespace DatabaseCard {
class CollectionData;
}
namespace DatabaseEquipment {
class EquipmentCollectionData;
}
namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The page of card relationships or equipment collections: every
// collection of the table as a pooled row, and the list of the active
// bonuses on the right.
class Popup_Collection_Relationship : public engine::Component {
 public:
  static constexpr int kEquipInfoText = 99074;
  static constexpr int kCardInfoText = 66002;
  static constexpr int kEquipRightTitle = 99075;
  static constexpr int kCardRightTitle = 66003;
  // Rows stand this far apart down the list, from the top.
  static constexpr float kRowStep = 174;

  Popup_Collection* collection = nullptr;
  bool isEquip = false;
  engine::Text* textInfoDescription = nullptr;
  engine::Text* textRightTitle = nullptr;
  engine::Transform* rtTempParentForSet = nullptr;
  engine::Transform* scrollForSet = nullptr;
  std::vector<UI_RelationshipSet*> setInAvailable;
  std::vector<UI_RelationshipSet*> setInPopup;
  engine::Transform* scrollBuff = nullptr;
  std::vector<UI_RelationBuffSet*> setBuffInAvailable;
  std::vector<UI_RelationBuffSet*> setBuffInPopup;
  engine::GameObject* goNoText = nullptr;
  Popup_Collection_Buff* buffPopup = nullptr;
  bool isInited = false;

  void Build(ScreenBuilder& ui);

  void Show(bool isEquip);
  void Refresh();
  void RefreshRelationshipSet();
  void RefreshBuffSet();
  void OnClickDetailBtn(const DatabaseCard::CollectionData& data, int level);
  void OnClickDetailBtn(const DatabaseEquipment::EquipmentCollectionData& data, int level);
  // After a row started or raised its collection.
  void AfterLevelUp();
  // Shows the rows in sight of the list, filling each the first time it comes into view,
  // and parks the others; the list scrolls over the whole table's height all the same.
  void ShowRowsInView();

 private:
  UI_RelationshipSet* TakeSet();
  UI_RelationBuffSet* TakeBuff();
  void FillRow(size_t i);
  engine::Transform* view_ = nullptr;
  std::vector<bool> filled_;
};
