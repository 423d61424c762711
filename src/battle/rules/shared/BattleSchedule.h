#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The battle's delayed steps on its own game clock: each step has a due time and an owner (the
// battle's main slot, the stage, or a card), and steps due in the same frame run in the order
// of their due time, then of their scheduling. Cancelling an owner drops every step it holds,
// which is how a slot is restarted and how a returned card loses its pending actions.
class BattleSchedule {
 public:
  using Action = std::function<void()>;

  // Returns the step's id.
  uint64_t At(double due, int owner, Action action);
  void CancelOwner(int owner);
  void Cancel(uint64_t id);
  bool HasOwner(int owner) const;
  // Runs every step due by now, including steps that become due while running.
  void RunDue(double now);
  void Clear();
  size_t size() const { return steps_.size(); }

 private:
  struct Step {
    double due = 0;
    uint64_t id = 0;
    int owner = 0;
    Action action;
  };
  std::vector<Step> steps_;
  uint64_t nextId_ = 1;
};
