#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"

class ScreenBuilder;
namespace DatabaseSkill {
class LeaderSkillData;
}
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One leader skill row of the troop screen's leader panel: open or closed
// for the leader's grade, its level against its cap, cool-down and tooltip,
// and the button that buys the next level for pearls.
class UI_SkillInfo : public engine::Component {
 public:
  static constexpr int kPassiveText = 10112;
  static constexpr int kCoolTimeText = 10024;
  static constexpr int kConditionText = 95;
  static constexpr int kLevelUpToast = 10033;

  engine::GameObject* goOn = nullptr;
  engine::GameObject* goOff = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* textNone = nullptr;
  engine::Text* textName = nullptr;
  engine::GameObject* textLevelMax = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Text* textCoolTime = nullptr;
  engine::GameObject* goBtnOn = nullptr;
  engine::Image* imgCurrency = nullptr;
  engine::Text* textPrice = nullptr;
  engine::GameObject* goBtnOff = nullptr;
  int grade = 0;
  std::shared_ptr<DatabaseSkill::LeaderSkillData> data;
  int shows = 0;  // "Show" triggers fired
  // Run after a bought level (the troop screen refreshes its stone texts).
  std::function<void()> onLevelUp;

  void Build(ScreenBuilder& ui);

  void Set(int grade, std::shared_ptr<DatabaseSkill::LeaderSkillData> skill, int order,
           bool isActivated);
  // One level bought; false on a refusal (which stops a held press).
  bool OnClickLevelUpBtn();
};
