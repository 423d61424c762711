#pragma once

#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {

// A reference to a tween that reads empty once the tween has ended or was
// killed, so it can be kept and used at any time. Its actions do nothing on
// an empty handle.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween* tween) : tween_(tween) {}

  // The tween, or nullptr once it is gone.
  Tween* get() const {
    Tween* tween = tween_.get();
    return tween && tween->IsActive() ? tween : nullptr;
  }
  // Only on a handle that is not empty.
  Tween* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { tween_.reset(); }

  bool IsActive() const { return get() != nullptr; }
  bool IsPlaying() const { return get() && get()->IsPlaying(); }
  void Kill(bool complete = false) const {
    if (Tween* tween = get()) tween->Kill(complete);
  }
  void Complete() const {
    if (Tween* tween = get()) tween->Complete();
  }
  void Pause() const {
    if (Tween* tween = get()) tween->Pause();
  }
  void Play() const {
    if (Tween* tween = get()) tween->Play();
  }

 private:
  Handle<Tween> tween_;
};

}  // namespace engine
