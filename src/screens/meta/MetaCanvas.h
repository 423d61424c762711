#pragma once

#include <string>

#include "engine/SceneManager.h"
#include "ui/ScreenBuilder.h"

namespace engine {
class GameObject;
}

// The canvas of the store, battle-pass, video, attendance and idle-reward
// screens in the running scene: made with the first of them to open, below
// the popup manager's canvas so the shared reward popup and the toasts stay
// on top. Each screen is made once per scene and found again after.
class MetaCanvas {
 public:
  static constexpr const char* kName = "MetaCanvas";
  static constexpr int kSortingOrder = 450;

  static engine::GameObject* Get();

  // The scene's one screen of type T, made (hidden) on first use.
  template <class T>
  static T* Screen(const std::string& name) {
    if (T* found = engine::SceneManager::FindObjectOfType<T>(true)) return found;
    T* screen = ScreenBuilder::Make<T>(Get(), name);
    screen->gameObject()->SetActive(false);
    return screen;
  }
};
