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
};
