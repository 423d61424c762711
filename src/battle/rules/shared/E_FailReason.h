#pragma once

// Why a fight was lost: the leader died, the boss clock ran out, or the player retreated.
enum class E_FailReason {
  dead = 0,
  time = 1,
  click = 2,
};
