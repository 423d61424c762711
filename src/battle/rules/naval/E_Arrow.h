#pragma once

// The kinds of arrow volley in the naval mini-game; each has its own flight time.
enum class E_Arrow {
  myArrow = 0,
  myFireArrow = 1,
  enemyArrow = 2,
};
