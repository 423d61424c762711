#pragma once

#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

// A timeline of tweens and callbacks played as one tween. Tweens added to it
// leave the manager and belong to the sequence: they play when its playhead
// reaches them (reading their start values then, so a tween appended after
// another starts where that one ended), and they can no longer be paused or
// killed on their own. Build the whole timeline in the frame the sequence is
// made; additions after it has started are refused. A nested tween's delay
// and loops count towards its length; a nested tween that loops for ever
// plays once.
//
// Loops: Restart rewinds every nested tween to its start; Yoyo plays the
// timeline backwards, running callbacks as the playhead crosses them either
// way. The sequence's own ease (Linear by default) bends the playhead.
class Sequence : public Tween {
 public:
  Sequence();

  // Adds the tween at the current end of the timeline.
  Sequence* Append(Tween* tween);
  // Adds the tween at the same time as the last tween added.
  Sequence* Join(Tween* tween);
  // Adds the tween at `time` seconds from the timeline's start.
  Sequence* Insert(float time, Tween* tween);
  // Lengthens the timeline by a pause.
  Sequence* AppendInterval(float seconds);
  // Adds a callback at the current end of the timeline.
  Sequence* AppendCallback(Callback callback);

 protected:
  void Render(int loop, double time) override;
  void RenderStart() override;
  void StopNested(const Object* target) override;

 private:
  struct Item {
    double start = 0;
    double length = 0;
    std::unique_ptr<Tween> tween;  // or, when empty, the callback
    Callback callback;
  };

  bool CanAdd(const char* action) const;
  void Add(Item item);
  bool AddTween(double start, Tween* tween);
  // Where the playhead is at `time` into loop `loop`.
  double Playhead(int loop, double time) const;
  // Moves the playhead, playing every nested tween and callback it crosses.
  void Move(double from, double to);

  std::vector<Item> items_;  // by start time; equal starts in the order added
  double lastStart_ = 0;
  int passLoop_ = 0;
  double playhead_ = -1;  // -1: before the start of a pass
};

}  // namespace engine
