#pragma once

#include "player/IRecordChanges.h"

// Gathers the record changes of one operation, so that an operation made of
// several changes (diamonds, then the items, then a level) reaches the disk
// once, after the last of them, and never half done. While it lives it
// stands in for the record's listener; at the end it passes on one change:
// an immediate one when any part asked for it (or Commit was told so),
// otherwise one delayed change when anything changed.
class RecordBatch : public IRecordChanges {
 public:
  RecordBatch();
  ~RecordBatch() override;
  RecordBatch(const RecordBatch&) = delete;
  RecordBatch& operator=(const RecordBatch&) = delete;

  // Makes the final save immediate whatever the parts asked.
  void SaveNowAtEnd() { now_ = true; }
  bool changed() const { return now_ || later_; }

  void OnRecordChanged() override { later_ = true; }
  void OnRecordChangedNow() override { now_ = true; }

 private:
  IRecordChanges* previous_;
  bool now_ = false;
  bool later_ = false;
};
