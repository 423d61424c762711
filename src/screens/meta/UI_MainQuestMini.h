#pragma once

#include <functional>

#include "engine/Component.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The main quest on the top bar: the current step's title, goal and
// reward, how far the player is, and a tap that claims a finished step or
// shows the way to an open one. It shows the record and forwards taps; the
// quest manager counts, pays and moves on.
class UI_MainQuestMini : public engine::Component {
 public:
  static constexpr int kRunningText = 70006;
  static constexpr int kReadyText = 70007;
  static constexpr int kLeftText = 90059;

  engine::GameObject* button = nullptr;
  engine::GameObject* goReady = nullptr;  // the "get" look
  UI_RewardItem* reward = nullptr;
  engine::Text* textTitle = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Text* textGauge = nullptr;
  engine::Text* textProcess = nullptr;

  void Build(ScreenBuilder& ui);
  void Show();
  void Get() { Show(); }
  void OnClickBtn();
  // The step can be claimed now (the tap claims).
  bool isReady() const;
};
