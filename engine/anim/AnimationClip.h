#pragma once

#include <string>
#include <vector>

namespace engine {

// A call an animation makes at a point of its clip: the animator passes it to
// the handler registered under functionName.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
};

// An animation as the animator sees it: a name, a length, whether it loops and
// the events along it (listed in time order). Nothing is drawn from it here;
// it is the timeline that states, transitions and events follow.
struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
