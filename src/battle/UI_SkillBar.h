#pragma once

#include <array>

#include "engine/Component.h"

class LeaderSkillBarModel;
class ScreenBuilder;
class SkillBarModel;
class UI_CardFace;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The hero and leader skill bars as the field draws them: one cell per formation slot with the
// card's face and a cool-down fill, and three leader cells. It only draws the two models.
class UI_SkillBar : public engine::Component {
 public:
  std::array<engine::Image*, 8> imgSlots{};
  std::array<engine::Image*, 8> imgTimeCount{};
  std::array<engine::Text*, 8> textSlots{};
  std::array<UI_CardFace*, 8> cardFaces{};
  std::array<engine::Image*, 3> imgLeaderSlots{};
  std::array<engine::Image*, 3> imgLeaderCool{};

  void Build(ScreenBuilder& ui);
  void Show(const SkillBarModel& heroes, const LeaderSkillBarModel& leader, float now);
  // Stands in the bottom bar's place, as the battle scenes show it.
  void MoveIntoBottomBar();
  // The bottom bar outlives the scene's canvas: a bar moved there goes when its field does.
  void LeaveWith(const engine::GameObject* field);
};
