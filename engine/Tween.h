#pragma once

namespace engine {

// Placeholder until the tween system lands: the loop steps and clears it.
class TweenManager {
 public:
  static void Update();
  static void KillAll();
};

}  // namespace engine
