#pragma once

// What hears that a part of the player record changed: the record's manager,
// which decides when the change reaches the disk.
class IRecordChanges {
 public:
  virtual ~IRecordChanges() = default;
  // A change that can wait for the next delayed save.
  virtual void OnRecordChanged() = 0;
  // A change that must reach the disk at once (a purchase, a claim).
  virtual void OnRecordChangedNow() = 0;
};
