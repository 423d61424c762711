#pragma once

#include <string>
#include <vector>

#include "app/E_Sound.h"

// Names and the music/effect split of E_Sound.
class SoundNames {
 public:
  static constexpr int kFirstMusic = 1000;

  // The value's name; a number that names no value gives its decimal text.
  static std::string Name(E_Sound sound);
  static bool IsMusic(E_Sound sound) { return static_cast<int>(sound) >= kFirstMusic; }
  // Every named value (NONE excluded), effects then music, in value order.
  static const std::vector<E_Sound>& All();
};
