#pragma once

class UserInfo;

// A level-up of the player: every level the experience covers is gained, the
// levels' rewards and stat points reach that record as one grant, the
// level-up popup shows them, and the card slots the new level opens are
// opened. The record need not be the loaded one (the sample record is grown
// offline through the same rule).
class PlayerLevelUp {
 public:
  // False when not even one level is covered (nothing changes then).
  static bool Apply(UserInfo& record);
};
