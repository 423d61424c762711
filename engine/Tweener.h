#pragma once

#include <functional>
#include <utility>

#include "engine/Tween.h"
#include "engine/TweenValue.h"

namespace engine {

// A tween of one value (float, Vec2, Vec3 or Color) read and written through
// a getter and a setter. It reads the start value when it starts playing, so
// a tween queued behind another starts from where that one left off.
template <class T>
class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  Tweener(Getter getter, Setter setter, T endValue, float duration)
      : Tween(duration), setter_(std::move(setter)), end_(endValue), getter_(std::move(getter)) {}

  Tween* From(bool relative = false) override {
    if (started() || from_) return this;
    T current = getter_();
    start_ = relative ? TweenAdd(current, end_) : end_;
    end_ = current;
    from_ = true;
    setter_(start_);
    return this;
  }

 protected:
  void Startup() override {
    if (from_) return;
    start_ = getter_();
    if (relative()) end_ = TweenAdd(start_, end_);
  }

  void Render(int loop, double time) override {
    float eased = EasedFraction(loop, time);
    int offset = LoopOffset(loop);
    if (offset == 0 && eased == 0) {
      setter_(start_);
    } else if (offset == 0 && eased == 1) {
      setter_(end_);
    } else {
      setter_(TweenLerp(start_, end_, eased + static_cast<float>(offset)));
    }
  }

 private:
  // Every frame writes through the setter; the getter is read at the start only.
  Setter setter_;
  T start_{};
  T end_;
  bool from_ = false;
  Getter getter_;
};

}  // namespace engine
