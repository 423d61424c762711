#pragma once

namespace engine {

// The keys the game and the text fields react to. Every other key reads as
// Other, which still counts as input for idle detection.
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
};

}  // namespace engine
