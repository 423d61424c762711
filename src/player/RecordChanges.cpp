#include "player/RecordChanges.h"

#include "engine/Log.h"

namespace {

IRecordChanges* installed = nullptr;

}  // namespace

void RecordChanges::Changed() {
  if (installed)
    installed->OnRecordChanged();
  else
    engine::Log::Warning("Save: no player record is loaded");
}

void RecordChanges::ChangedNow() {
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
