#pragma once

#include "player/IRecordChanges.h"

// Where the parts of the player record report their changes, so that they
// never call up to the manager that owns them. The manager installs itself
// while it lives; with none installed a change is only logged. The
// installed pointer is not owned.
class RecordChanges {
 public:
  // While one lives, changes are gathered and reported once when the last
  // one ends: as an immediate save when any asked for one. For operations
  // that change several parts together (a sweep's price, rewards and counts)
  // and must reach the disk as one.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  static void Changed();
  static void ChangedNow();
  // Null uninstalls.
  static void SetListener(IRecordChanges* listener);
  static IRecordChanges* listener();
};
