/*
 * Takes the listener's place on construction and gives it back on destruction, so nested instances
 * must end in reverse order.
 */
#include "player/RecordBatch.h"

#include "player/RecordChanges.h"

RecordBatch::RecordBatch() : previous_(RecordChanges::listener()) {
  RecordChanges::SetListener(this);
}

RecordBatch::~RecordBatch() {
  RecordChanges::SetListener(previous_);
  if (now_)
    RecordChanges::ChangedNow();
  else if (later_)
    RecordChanges::Changed();
}
