#pragma once

#include "player/IRecordChanges.h"

// Where the parts of the player record report their changes, so that they
// never call up to the manager that owns them. The manager installs itself
// while it lives; with none installed a change is only logged. The
// installed pointer is not owned.
class RecordChanges {
 public:
  // Holds the changes of one operation while it lives and reports them once
  // when it ends: as one immediate change when any asked for one, else as
  // one delayed change. Nested batches report with the outermost.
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
