/*
 * Plays a timeline of nested tweens and callbacks by moving a playhead over it. The builder calls
 * take a tween out of TweenManager, store it as an item sorted by start, and lengthen duration_
 * where needed. Tween::Show then calls Render, which turns loop and time into a playhead position,
 * and Move plays what lies between the old position and the new one. passLoop_ and playhead_
 * remember where the last render stopped.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

bool Sequence::CanAdd(const char* action) const {
  if (!started() && !killed() && !inSequence_) return true;
  Log::Warning(std::string("Sequence: cannot ") + action +
               " a sequence that has started, ended or is nested");
  return false;
}

void Sequence::Add(Item item) {
  duration_ = std::max(duration_, item.start + item.length);
  // upper_bound lands after equal starts, so items at the same time keep the order they were added
  // in.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  items_.insert(at, std::move(item));
}

bool Sequence::AddTween(double start, Tween* tween) {
  if (!CanAdd("add to")) return false;
  // This must come before Release, which could otherwise make the sequence its own owner.
  if (tween == this) {
    Log::Warning("Sequence: cannot add a sequence to itself");
    return false;
  }
  std::unique_ptr<Tween> owned = TweenManager::Release(tween);
  if (!owned) {
    Log::Warning("Sequence: the tween is gone, already playing or in another sequence");
    return false;
  }
  if (owned->loops_ < 0) {
    Log::Warning("Sequence: a nested tween cannot loop for ever; it plays once");
    owned->loops_ = 1;
  }
  owned->inSequence_ = true;
  Item item;
  item.start = start;
  // Counts delay and loops: a 0.5 s delay and two loops of 1 s give 2.5.
  item.length = owned->EndPosition();
  item.tween = std::move(owned);
  Add(std::move(item));
  lastStart_ = start;
  return true;
}

Sequence* Sequence::Append(Tween* tween) {
  AddTween(duration_, tween);
  return this;
}

Sequence* Sequence::Join(Tween* tween) {
  AddTween(lastStart_, tween);
  return this;
}

Sequence* Sequence::Insert(float time, Tween* tween) {
  AddTween(std::max(0.f, time), tween);
  return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
  if (CanAdd("lengthen")) duration_ += std::max(0.f, seconds);
  return this;
}

Sequence* Sequence::AppendCallback(Callback callback) {
  if (!CanAdd("add to")) return this;
  Item item;
  item.start = duration_;
  item.callback = std::move(callback);
  Add(std::move(item));
  return this;
}

double Sequence::Playhead(int loop, double time) const {
  // Eases may overshoot 0 to 1; the clamp keeps the playhead on the timeline.
  return duration_ * std::clamp(EasedFraction(loop, time), 0.f, 1.f);
}

void Sequence::Render(int loop, double time) {
  if (loop < passLoop_) RenderStart();
  // Plays each unfinished loop to its end first, so a long step from loop 0 into loop 2 skips no
  // callback.
  while (passLoop_ < loop) {
    Move(playhead_, Playhead(passLoop_, duration_));
    if (killed()) return;
    ++passLoop_;
    if (loopType_ != LoopType::Yoyo) {
      // RenderStart zeroes passLoop_; without putting it back this while loop would not end.
      int pass = passLoop_;
      RenderStart();
      passLoop_ = pass;
    }
  }
  Move(playhead_, Playhead(loop, time));
}

void Sequence::Move(double from, double to) {
  if (to >= from) {
    for (Item& item : items_) {
      if (item.tween) {
        // A tween at 1 s is sent to 0.25 when the playhead moves from 0.5 to 1.25; one already
        // passed is left alone.
        if (to >= item.start && from < item.start + item.length)
          item.tween->GoTo(std::min(to - item.start, item.length));
      } else if (from < item.start && item.start <= to && item.callback) {
        item.callback();
      }
      if (killed()) return;
    }
  } else {
    // Runs in reverse so that, where tweens share a value, the earliest one writes last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      Item& item = *it;
      if (item.tween) {
        if (from > item.start && to < item.start + item.length)
          item.tween->GoTo(std::max(0.0, to - item.start));
      } else if (to <= item.start && item.start < from && item.callback) {
        item.callback();
      }
      if (killed()) return;
    }
  }
  playhead_ = to;
}

void Sequence::RenderStart() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->tween) it->tween->Rewind();
  passLoop_ = 0;
  // Below 0, so items starting at 0 count as crossed again.
  playhead_ = -1;
}

void Sequence::StopNested(const Object* target) {
  for (Item& item : items_) {
    if (!item.tween) continue;
    // Sets the flag directly, so OnKill does not run; the item keeps its time on the timeline.
    if (item.tween->targetKey_ == target) item.tween->killed_ = true;
    item.tween->StopNested(target);
  }
}

}  // namespace engine
