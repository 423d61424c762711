#pragma once

#include "player/IRecordChanges.h"

// Where the parts of the player record report their changes, so that they
// never call up to the manager that owns them. The manager installs itself
// while it lives; with none installed a change is only logged. The
// installed pointer is not owned.
class RecordChanges {
 public:
  static void Changed();
  static void ChangedNow();
  // Null uninstalls.
  static void SetListener(IRecordChanges* listener);
  static IRecordChanges* listener();

  // Holds the saves asked for while it lives and asks for the strongest of
  // them once at its end, so that a change made of several steps (spend,
  // grant, count) reaches the file as one. Batches nest; the outermost one
  // saves.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};
