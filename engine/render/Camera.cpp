/*
 * Converts between screen pixels and world units for an orthographic view from the camera's
 * position, its half-height and the size held by Screen, so a stale Screen size gives wrong
 * points.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// A half-height of 5 on a screen 720 pixels high gives 10 / 720, about 0.014 units.
float Camera::unitsPerPixel() const {
  return 2 * orthographicSize_ / static_cast<float>(Screen::height());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 eye = transform().position();
  float k = unitsPerPixel();
  return {eye.x + (screen.x - Screen::width() / 2.f) * k,
          eye.y + (screen.y - Screen::height() / 2.f) * k, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 eye = transform().position();
  float k = unitsPerPixel();
  // A zero orthographic size would otherwise divide by zero; the point lands on the screen centre
  // instead.
  if (k == 0) return {Screen::width() / 2.f, Screen::height() / 2.f, world.z - eye.z};
  return {(world.x - eye.x) / k + Screen::width() / 2.f,
          (world.y - eye.y) / k + Screen::height() / 2.f, world.z - eye.z};
}

Camera* Camera::main() {
  for (Camera* camera : FindObjectsOfType<Camera>())
    if (camera->isActiveAndEnabled() && camera->role() == Role::World) return camera;
  return nullptr;
}

}  // namespace engine
