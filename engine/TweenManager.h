#pragma once

#include <memory>

namespace engine {

class Object;
class Tween;

// Owns every playing tween and advances them once per frame, after the
// routines. A tween made during a frame starts advancing on the next frame's
// update, so its timing does not depend on where in the frame it was made.
// Tweens end and are deleted after their last loop, when killed, or when
// their target is destroyed.
class TweenManager {
 public:
  // Multiplies the delta of every tween, scaled or unscaled. Loop::Reset sets
  // it back to 1.
  static inline float timeScale = 1;

  // Takes a new tween and returns it.
  static Tween* Add(std::unique_ptr<Tween> tween);
  static void Update();
  // Kills the tweens whose target is `target`, nested ones included (those
  // just stop). With `complete` the top-level ones first jump to their end and
  // run OnComplete. Returns how many top-level tweens were killed.
  static int Kill(const Object* target, bool complete = false);
  // Drops every tween at once, running no callbacks (the objects they would
  // touch may already be gone, as at reset).
  static void KillAll();
  // Top-level tweens still active.
  static int ActiveCount();

 private:
  friend class Sequence;
  friend class Tween;
  // A tween has ended, so the next update clears it out.
  static void NoteEnded();
  // Hands a tween that has not started to a sequence.
  static std::unique_ptr<Tween> Release(Tween* tween);
};

}  // namespace engine
