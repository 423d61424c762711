#pragma once

// The three leader slots a troop can be led by.
enum class E_Leader {
  liu = 0,
  cao = 1,
  sun = 2,
};
