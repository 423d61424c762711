#pragma once

#include "engine/Component.h"

class Popup_SleepMode;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Watches for idleness during the stage battle: after 300 s of game time
// without a touch or a key it closes every open screen and the top bar's
// menu and shows the battery-saving sleep overlay, while the battle goes on
// behind it. Closing the overlay restarts the watch.
class SleepModeManager : public engine::Component {
 public:
  static constexpr float kIdleSeconds = 300;

  static SleepModeManager* Instance() { return instance_; }
  // The manager with its overlay on a canvas of its own.
  static SleepModeManager* Create();

  engine::GameObject* goSleepMode = nullptr;
  Popup_SleepMode* popup = nullptr;
  engine::Camera* sleepCam = nullptr;
  bool isChecking = false;
  bool isOn = false;
  float lastTime = 0;

  void SetCheck(bool on);
  void Open();
  void SetClose();
  void CheckInput();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline SleepModeManager* instance_ = nullptr;
};
