#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/ScreenBuilder.h"

namespace engine {
class GameObject;
}

// Where the growth and quest screens live in the game: one canvas of their
// own per scene, between the navigation frame and the shared dialogs (so a
// question or reward opened from them shows above them). Each screen is
// made the first time it opens and kept until its scene goes.
class GrowthPopups {
 public:
  static constexpr int kSortingOrder = 300;

  static engine::GameObject* Canvas();

  // The live screen of a kind, made on the canvas when missing.
  template <class T>
  static T* Get(engine::Handle<T>& handle, const std::string& name) {
    if (!handle) handle = ScreenBuilder::Make<T>(Canvas(), name);
    return handle.get();
  }
};
