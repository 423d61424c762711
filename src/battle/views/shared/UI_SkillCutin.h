#pragma once

#include <array>
#include <string>

#include "battle/views/shared/SkillCutin.h"
#include "engine/Component.h"

class BattleCard;
class ScreenBuilder;
class UI_CardFace;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The five skill cut-ins drawn across the field: a dark band with the firing card's face
// sliding in and, for a leader's skill, the skill's title. Entries 0-2 are the leaders',
// 3 the heroes', 4 the raid boss's (mirrored, from the right).
class UI_SkillCutin : public engine::Component {
 public:
  static constexpr int kEntries = 5;
  std::array<SkillCutin, kEntries> cutins;

  engine::GameObject* goBand = nullptr;
  engine::Image* imgBand = nullptr;
  UI_CardFace* imgIllust = nullptr;
  engine::GameObject* goSkillText = nullptr;
  engine::Text* textSkill = nullptr;

  void Build(ScreenBuilder& ui);
  void Show(int entry, const BattleCard& card, int order, const std::string& title, float now);
  // Stops entries 0 to 3; the enemy's stays.
  void StopCutin();
  void Draw(float now);
  bool anyVisible() const;

 private:
  int drawn_ = -1;
};
