/*
 * Holds the installed view of the player record and falls back to a default one when there is
 * none.
 */
#include "data/PlayerRecordView.h"

#include "engine/Loop.h"

namespace {

std::shared_ptr<const PlayerRecordView>& Installed() {
  static std::shared_ptr<const PlayerRecordView> view;
  return view;
}

}  // namespace

const PlayerRecordView& PlayerRecordView::Current() {
  static const PlayerRecordView newRecord;
  // The caller gets a plain reference, which a later SetCurrent or engine reset can leave
  // dangling.
  const auto& view = Installed();
  return view ? *view : newRecord;
}

void PlayerRecordView::SetCurrent(std::shared_ptr<const PlayerRecordView> view) {
  static bool hooked = false;
  // Adds the reset hook once, however often views are installed.
  if (!hooked) {
    hooked = true;
    engine::Loop::AddResetHook([] { Installed().reset(); });
  }
  Installed() = std::move(view);
}
