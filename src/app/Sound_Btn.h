#pragma once

#include "engine/Component.h"

// Marks a button with the number of the sound it stands for. Buttons play
// their tap through the sound manager themselves, so Play does nothing.
class Sound_Btn : public engine::Component {
 public:
  int soundNum = 0;

  void Play() {}
};
