#pragma once

#include <array>

#include "engine/Component.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The main quest at length: the step's title, goal and explanation, a
// progress bar, its reward and the button of its state, one of which
// claims; the completed look once no step is open.
class UI_MainQuestPanel : public engine::Component {
 public:
  static constexpr int kRewardText = 70012;

  engine::GameObject* goMainComponent = nullptr;
  engine::GameObject* goComplete = nullptr;
  engine::Text* textTitle = nullptr;
  engine::Text* textQuestName = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Image* imgGaugeFilled = nullptr;
  engine::Text* textCount = nullptr;
  UI_RewardItem* reward = nullptr;
  engine::Text* textReward = nullptr;
  std::array<engine::GameObject*, 3> getBtns{};

  void Build(ScreenBuilder& ui);
  void SetMainQuest();
  void OnClickReceiveMainBtn();
};
