#pragma once

#include <memory>
#include <string>

#include "battle/rules/shared/LeaderSkillBarModel.h"
#include "engine/Component.h"

class ScreenBuilder;
namespace DatabaseSkill {
class LeaderSkillData;
}
namespace engine {
class Animator;
class Sprite;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One button of the leader skill bar: the skill's icon, the fill that grows back over its
// cool-down, the count-down of whole seconds (redrawn at most every 0.1 s), and its looks
// "off", "show", "idle", "activate" and "wing_buff". It draws one button of the running
// battle's LeaderSkillBarModel and hands a tap to the battle; the model keeps the rules.
class UI_LeaderSkillCard : public engine::Component {
 public:
  static constexpr int kLeaderSkillLimit = 19;
  static constexpr float kRedrawInterval = 0.1f;

  int num = 0;
  engine::GameObject* goButton = nullptr;
  engine::GameObject* goOn = nullptr;
  engine::GameObject* goOff = nullptr;
  engine::Animator* ani = nullptr;
  engine::GameObject* goCooltime = nullptr;
  engine::Text* textCoolTime = nullptr;
  engine::Image* imgCoolTime = nullptr;
  engine::Image* imgTimeCount = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgGlow = nullptr;
  // Battle time of the next count-down redraw.
  float nextUpdateTime = 0;

  void Build(ScreenBuilder& ui);
  void Draw(const LeaderSkillBarModel::Card& card, float now);
  // A tap: the running battle fires the skill when it may; before leader skills are unlocked,
  // the toast saying when they are.
  void OnClick(int num);

  // The look the animator shows now.
  std::string aniState() const;
  // Seconds as the count-down writes them: a whole number with digit grouping.
  static std::string CountDownText(float seconds);
  // The look a button should have at this time.
  static std::string LookOf(const LeaderSkillBarModel::Card& card, float now);
  // The skill's icon, or a plain burst when the atlas has none by that name.
  static std::shared_ptr<const engine::Sprite> IconOf(
      const std::shared_ptr<DatabaseSkill::LeaderSkillData>& data);

 private:
  void ShowIcon(const std::shared_ptr<DatabaseSkill::LeaderSkillData>& data);
  void ShowBuffBox(const LeaderSkillBarModel::Card& card, float now);

  std::shared_ptr<DatabaseSkill::LeaderSkillData> shownData_;
  std::string look_;
  int shownBuffCount_ = 0;
};
