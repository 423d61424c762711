#pragma once

#include <functional>

#include "data/E_Grade.h"
#include "data/E_InventoryItem.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class ScreenBuilder;
class UI_CardFace;
class UI_ItemCell;
namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// One result tile of a draw or a card compound: a hero card face or an item
// face, with the new-item badge. Grades 4 and 5 are revealed by a short
// flare before the face appears (SetDisplay runs the stored face action at
// that moment); a compound result above its base grade gets a flare too.
class UI_GachaRewardItem : public engine::Component {
 public:
  static constexpr float kCardScale = 2.9f;
  static constexpr float kItemScale = 2.86f;
  static constexpr float kFlareSeconds = 0.25f;

  UI_CardFace* card = nullptr;
  engine::GameObject* other = nullptr;
  UI_ItemCell* otherCell = nullptr;
  engine::Transform* rtItemSquare = nullptr;
  engine::Image* imgFlare = nullptr;
  engine::GameObject* goAlarm = nullptr;
  std::function<void()> onEvent;
  // The last trigger set ("SSR", "UR", "CompoundSuccess"), for tests and the look.
  std::string lastTrigger;

  void Build(ScreenBuilder& ui);

  void SetCard(int idx, E_Grade defaultGrade);
  void SetItem(E_InventoryItem type, bool isAlarm);
  void SetDisplay();
  // Whether the face is showing (a rare one only after its flare).
  bool faceShown() const;

 private:
  void SetTrigger(const std::string& trigger, E_Grade grade);
  engine::Routine IEFlare();
  engine::RoutineHandle flareRoutine;
};
