#pragma once

#include <memory>

#include "core/E_Leader.h"

// What the data tables read of the player record: the current tier and the leader of the active
// troop. The record installs its own view with SetCurrent; until it does, and after the engine
// resets, the values of a new record answer (tier 0, leader liu).
class PlayerRecordView {
 public:
  virtual ~PlayerRecordView() = default;

  // The tier, a key of the user-tier table.
  virtual int userTier() const { return 0; }
  // The leader of the troop the player fights with.
  virtual E_Leader nowTroopLeader() const { return E_Leader::liu; }

  static const PlayerRecordView& Current();
  // A null view restores the new-record values.
  static void SetCurrent(std::shared_ptr<const PlayerRecordView> view);
};
