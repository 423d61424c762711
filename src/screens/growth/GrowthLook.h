#pragma once

namespace engine {
class GameObject;
}

// Small look changes the growth screens share.
class GrowthLook {
 public:
  // Every graphic of the object and below it drawn grey, or in colour again.
  static void SetGrey(engine::GameObject* object, bool grey);
};
