#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Vec2.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/Harness.h"

namespace test {

// One frame as the program runs it: the input first, then the loop.
inline void Frame(Harness& harness, int frames = 1) {
  for (int i = 0; i < frames; ++i) {
    engine::EventSystem::Process();
    harness.Step();
  }
}

// Where an object's centre is on the screen.
inline engine::Vec2 ScreenCentre(const engine::GameObject* object) {
  auto* canvas = object->GetComponentInParent<engine::Canvas>();
  return canvas->WorldToScreen(object->transform().worldRect().center());
}

// A local point of a transform on the screen.
inline engine::Vec2 ScreenPoint(const engine::Transform& transform, engine::Vec2 local) {
  auto* canvas = transform.gameObject()->GetComponentInParent<engine::Canvas>();
  return canvas->WorldToScreen(transform.TransformPoint(local));
}

// A press and a release at the object's centre, then a frame.
inline void TapOn(Harness& harness, const engine::GameObject* object) {
  engine::Canvas::ForceUpdateCanvases();
  engine::Vec2 at = ScreenCentre(object);
  engine::Input::InjectPointerDown(at.x, at.y);
  engine::Input::InjectPointerUp(at.x, at.y);
  Frame(harness);
}

}  // namespace test
