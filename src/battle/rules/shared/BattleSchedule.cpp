/*
 * Keeps pending steps in one unsorted list and picks the earliest due one by scanning when time
 * advances. Ids grow with each scheduling, so they double as the tie-breaker.
 */
#include "battle/rules/shared/BattleSchedule.h"

#include <algorithm>
#include <utility>

uint64_t BattleSchedule::At(double due, int owner, Action action) {
  Step step{due, nextId_++, owner, std::move(action)};
  steps_.push_back(std::move(step));
  return steps_.back().id;
}

void BattleSchedule::CancelOwner(int owner) {
  std::erase_if(steps_, [owner](const Step& s) { return s.owner == owner; });
}

void BattleSchedule::Cancel(uint64_t id) {
  std::erase_if(steps_, [id](const Step& s) { return s.id == id; });
}

bool BattleSchedule::HasOwner(int owner) const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [owner](const Step& s) { return s.owner == owner; });
}

void BattleSchedule::RunDue(double now) {
  // Scans afresh after each action, since it may add or cancel steps; one that reschedules itself
  // needs a due time past `now` or this loop won't end.
  for (;;) {
    auto next = steps_.end();
    for (auto it = steps_.begin(); it != steps_.end(); ++it) {
      if (it->due > now) continue;
      if (next == steps_.end() || it->due < next->due ||
          (it->due == next->due && it->id < next->id))
        next = it;
    }
    if (next == steps_.end()) return;
    // Taken out and erased before the call: the action may change `steps_`, which would invalidate
    // `next`.
    Action action = std::move(next->action);
    steps_.erase(next);
    if (action) action();
  }
}

void BattleSchedule::Clear() {
  steps_.clear();
}
