#pragma once

namespace engine {

// The keys the game and the text fields react to, and the letter keys of a
// hardware keyboard. Every other key reads as Other, which still counts as
// input for idle detection.
enum class KeyCode {
  None,
  Escape,  // also the device back button
  Return,  // also the keypad's Enter
  Backspace,
  Delete,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Other,
  // Letters, in alphabetical order (A + n is the n-th letter).
  A, B, C, D, E, F, G, H, I, J, K, L, M,
  N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

}  // namespace engine
