#pragma once

#include "core/InventoryItemInfo.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"

class ScreenBuilder;
class UI_LeftRewardPanel;
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One line of the drop ticker: an item icon and "+ amount". The newest line
// pops in at order 0; older lines slide up, shrink and fade by order, and
// each hides itself a little over two seconds after it was set.
class UI_LeftRewardItem : public engine::Component {
 public:
  static constexpr float kStay = 2.0f;
  static constexpr float kFade = 0.3f;

  UI_LeftRewardPanel* panel = nullptr;
  bool isActive = false;
  engine::GameObject* go = nullptr;
  engine::Transform* rt = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* textCount = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  int order = 0;

  void Build(ScreenBuilder& ui);

  void Set(const InventoryItemInfo& info);
  void SetOrder(int order);

  static engine::Vec2 GetScale(int order);
  static float GetAlpha(int order);
  static engine::Vec2 GetPos(int order);

 protected:
  void Awake() override;

 private:
  void Free();
  engine::Routine IEHide(float delay);
  engine::RoutineHandle transRoutine;
};
