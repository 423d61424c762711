#pragma once

// The three leader slots; the leader figure of each slot follows the player's tier.
enum class E_Leader : int {
  liu = 0,
  cao = 1,
  sun = 2,
};
