#pragma once

#include "core/InventoryItemInfo.h"
#include "engine/Component.h"

class ScreenBuilder;
class UI_CardFace;
class UI_ItemCell;
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The game's general item widget, as the reward popup and many screens show
// it: one item stack (picture, frame and count) or one hero card with its
// name, and on attendance days the item's name with a check mark. Two flags
// set where it is placed choose no count at all or the count inside the box.
class UI_RewardItem : public engine::Component {
 public:
  engine::Transform* rt = nullptr;
  bool isCountEmpty = false;
  bool isInnerCount = false;
  engine::Image* imgInner = nullptr;
  engine::Image* imgInnerBox = nullptr;
  engine::Text* textCount = nullptr;
  engine::Text* textInnerCount = nullptr;
  engine::Text* textMiddleInnerCount = nullptr;
  UI_CardFace* card = nullptr;
  engine::GameObject* goCheck = nullptr;

  void Build(ScreenBuilder& ui);

  void SetData(const InventoryItemInfo& info);
  // A hero card by card id, with its name where the count goes.
  void SetCard(int idx);
  void SetForAttendance(const InventoryItemInfo& info, bool isCheck);

  // The grade 1 to 5 of a weapon or horse id: four ranks a grade.
  static int GetEquipmentGrade(int itemId);

 private:
  void ShowLabels(const std::string& text);
  UI_ItemCell* cell_ = nullptr;
};
