#include "player/RecordChanges.h"

#include "engine/Log.h"

namespace {

IRecordChanges* installed = nullptr;
int batchDepth = 0;
bool batchChanged = false;
bool batchChangedNow = false;

}  // namespace

RecordChanges::Batch::Batch() {
  ++batchDepth;
}

RecordChanges::Batch::~Batch() {
  if (--batchDepth > 0) return;
  bool now = batchChangedNow;
  bool later = batchChanged;
  batchChanged = batchChangedNow = false;
  if (now)
    ChangedNow();
  else if (later)
    Changed();
}

void RecordChanges::Changed() {
  if (batchDepth > 0) {
    batchChanged = true;
    return;
  }
  if (installed)
    installed->OnRecordChanged();
  else
    engine::Log::Warning("Save: no player record is loaded");
}

void RecordChanges::ChangedNow() {
  if (batchDepth > 0) {
    batchChangedNow = true;
    return;
  }
  if (installed)
    installed->OnRecordChangedNow();
  else
    engine::Log::Warning("SaveNow: no player record is loaded");
}

void RecordChanges::SetListener(IRecordChanges* listener) {
  installed = listener;
}

IRecordChanges* RecordChanges::listener() {
  return installed;
}
