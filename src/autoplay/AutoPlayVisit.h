#pragma once

#include <functional>

class AutoPlayer;

// The pacing of a headless-player task that visits a screen now and then: when the next visit
// may start (a shut feature is asked again a minute later), how many turns a step of the visit
// gets before the task leaves, and the opening of the screen from the menu, which waits out a
// ban on screens (a boss fight) without using a turn.
class AutoPlayVisit {
 public:
  static constexpr float kRecheckSeconds = 60;
  static constexpr int kMaxWaits = 6;

  explicit AutoPlayVisit(float firstStart) : nextStart_(firstStart) {}

  // At rest: true when a visit starts now (its first step's turns counted afresh); whether the
  // feature is open is asked only once the rest is over.
  bool Starts(const std::function<bool()>& featureOpen);
  void RestFor(float seconds);
  void NewStep() { waits_ = 0; }
  // One more turn of the current step; true once it has had its turns.
  bool TurnsUsed() { return ++waits_ > kMaxWaits; }
  bool HasTurnsLeft() const { return waits_ < kMaxWaits; }
  bool OpenFromMenu(AutoPlayer& player, const char* icon2, const char* icon);

 private:
  float nextStart_;
  int waits_ = 0;
};
