#pragma once

// Unit letters of the myriad number form: A = 10^4, B = 10^8, ... O = 10^60. The battle's
// damage-number sprites are named after these values.
enum class DivideUnit : int {
  NONE = 0,
  A = 1,
  B = 2,
  C = 3,
  D = 4,
  E = 5,
  F = 6,
  G = 7,
  H = 8,
  I = 9,
  J = 10,
  K = 11,
  L = 12,
  M = 13,
  N = 14,
  O = 15,
};
