#pragma once

#include "data/PlayerRecordView.h"

// What the data tables read of the player record (tier, the current troop's
// leader), answered from the record manager's current record; a new
// record's values while none is loaded.
class UserInfoRecordView : public PlayerRecordView {
 public:
  int userTier() const override;
  E_Leader nowTroopLeader() const override;
};
