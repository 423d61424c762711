#pragma once

#include <vector>

#include "player/RecordChange.h"

// What hears that parts of the player record changed: the record's manager,
// which decides when the change reaches the disk.
class IRecordChanges {
 public:
  virtual ~IRecordChanges() = default;
  // The changes of one operation, one per kind.
  virtual void OnRecordChanges(const std::vector<RecordChange>& changes) = 0;
};
