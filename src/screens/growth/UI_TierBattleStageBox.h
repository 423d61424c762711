#pragma once

#include <array>
#include <functional>

#include "engine/Component.h"

class ScreenBuilder;
class UI_BigCard;
namespace DatabaseUser {
class UserTierData;
}
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One row of the profile's tier ladder: the tier's name in its grade colour,
// the three leaders drawn at the tier's stars with their top skill icons, the
// tier's bonus and description, and one marker of where the player stands on
// it. The profile owns five of these and recycles them as the list scrolls.
class UI_TierBattleStageBox : public engine::Component {
 public:
  // Where a tier stands against the one the player fights for next.
  enum class State { Done, Now, On, Off };

  static constexpr float kWidth = 440;
  static constexpr float kHeight = 210;
  static constexpr int kBuffFormat = 42;

  engine::Transform* rt = nullptr;
  int row = -1;
  std::array<UI_BigCard*, 3> bigCards{};
  engine::Text* textSkill = nullptr;
  engine::Text* textDescription = nullptr;
  std::array<engine::Image*, 3> imgIcons{};
  engine::GameObject* goBtnOn = nullptr;
  engine::GameObject* goBtnOff = nullptr;
  engine::GameObject* goBtnNow = nullptr;
  engine::GameObject* goBtnDone = nullptr;
  engine::Text* textGrade = nullptr;
  engine::Text* textBuff = nullptr;
  // The profile's tier battle door, installed by the owner.
  std::function<void()> onBattle;

  void Build(ScreenBuilder& ui);

  static State StateOf(int idx, int nowGoalIdx);
  void Set(const DatabaseUser::UserTierData& tierData, float x, float y, int nowGoalIdx, int row);
  void OnClickBattleBtn();
  State state() const { return state_; }

 private:
  void SetIcons(const DatabaseUser::UserTierData& tierData);
  State state_ = State::Off;
};
