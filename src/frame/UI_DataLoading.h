#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class ScreenBuilder;

// The overlay that keeps the player from touching the game while it is
// busy, for the whole run: the data cover (picture, progress bar with a
// light marker, a character figure and a loading tip) while a scene loads or
// a battle sets itself up, and the network spinner while the game waits for
// the back end. Each data cover starts its bar from empty.
class UI_DataLoading : public engine::Component {
 public:
  static constexpr float kBarLength = 2136;
  static constexpr int kFirstTip = 98001;
  static constexpr int kLastTip = 98010;

  static UI_DataLoading* Instance() { return instance_; }
  // The overlay on its own canvas above everything, kept across scene loads
  // (the existing one when there is one).
  static UI_DataLoading* Create();

  engine::GameObject* loadingCanvas = nullptr;
  engine::GameObject* dataLoading = nullptr;
  engine::GameObject* networkLoading = nullptr;
  engine::Image* imgDataLoadingGauge = nullptr;
  engine::Text* textDataLoadingTip = nullptr;
  engine::Transform* rtLight = nullptr;
  engine::Transform* trChar = nullptr;
  // The highest progress of the current data cover.
  float gauge = 0;

  void Build(ScreenBuilder& ui);

  void StartGauge();
  void SetGauge(float rate);
  void StartNetworkGauge();
  void Hide();
  bool isDataCoverShown() const;
  bool isNetworkShown() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine IEGauge(float speed);
  engine::RoutineHandle gaugeRoutine_;
  static inline UI_DataLoading* instance_ = nullptr;
};
