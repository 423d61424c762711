#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Rect.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

// Small builders for UI tests: overlay canvases at a fixed pixel scale, so
// that a rectangle given in screen pixels is easy to aim at.
namespace uikit {

inline engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder, float scale = 1) {
  engine::Screen::SetSize(1280, 720);
  engine::GameObject* object = engine::GameObject::Create(name);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);
  canvas->SetScaleFactor(scale);
  canvas->SetSortingOrder(sortingOrder);
  canvas->UpdateFraming();
  return canvas;
}

// A rectangle placed from its parent's lower-left corner, in parent units.
inline engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent,
                                    engine::Rect r) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  engine::Transform& t = object->transform();
  t.MakeRect();
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0, 0});
  t.SetAnchoredPosition({r.x, r.y});
  t.SetSizeDelta({r.width, r.height});
  return object;
}

inline engine::Image* MakeImage(const std::string& name, engine::GameObject* parent,
                                engine::Rect r) {
  return MakeRect(name, parent, r)->AddComponent<engine::Image>();
}

inline void Press(float x, float y) {
  engine::Input::InjectPointerDown(x, y);
}
inline void Move(float x, float y) {
  engine::Input::InjectPointerMove(x, y);
}
inline void Release(float x, float y) {
  engine::Input::InjectPointerUp(x, y);
}

// One frame as the program runs it: input first, then the loop.
inline void Frame(test::Harness& harness, int frames = 1) {
  for (int i = 0; i < frames; ++i) {
    engine::EventSystem::Process();
    harness.Step();
  }
}

inline void Tap(test::Harness& harness, float x, float y) {
  Press(x, y);
  Release(x, y);
  Frame(harness);
}

}  // namespace uikit
