#pragma once

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The battle's camera rig as the system manager and the navigation frame see
// it: the battle camera, the camera of the screen overlay and the transform
// that carries the battle camera. The battle's camera manager implements it
// and installs itself on the system manager (SetCameraManager) while it
// lives; any of the three may be null.
class ICameraManager {
 public:
  virtual ~ICameraManager() = default;
  virtual engine::Camera* mainCamera() = 0;
  virtual engine::Camera* uiCamera() = 0;
  virtual engine::Transform* mainParent() = 0;
};
